// What one load or entry costs in a small model and in a large one. The figure is in nanoseconds.

#include "Bench.h"

#include <chrono>
#include <random>

namespace ZEL::Benchmarks {
namespace {

using Host::Unit;
using Host::valueIn;
using Duration = std::chrono::duration<double, std::nano>;

/// Prepares `count` steps in a fresh host, and returns the time that the steps alone take.
using Work = Duration(Client& client, std::int64_t count);

// Calls `make` with 0 to `count` - 1 and collects the results. The call inside decltype only names
// the element type and is never run.
template <class Make>
auto generate(std::int64_t count, Make make) {
    std::vector<decltype(make(count))> inputs;
    inputs.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        inputs.push_back(make(i));
    return inputs;
}

// Reads the clock just before and just after the loop. The inputs are an argument and so are
// complete before the first reading, which keeps their preparation out of the time. Whatever a
// step creates and drops again is included.
template <class Inputs, class Step>
Duration timeEach(const Inputs& inputs, Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& input : inputs)
        step(input);
    return std::chrono::steady_clock::now() - start;
}

// Upgrades objects that are already stored. Each must give exactly one new object, as a failed
// upgrade might be quick and would make the figure look good.
Duration timeUpgrades(Client& client, const std::vector<DynamicPersistentHandle>& objects) {
    return timeEach(objects, [&](const PersistentHandle& object) {
        if (client.host.upgrade(object).newObjects.size() != 1)
            throw std::runtime_error("An upgrade gave no successor");
    });
}

// The names are built before the clock starts. The returned handle is dropped within the step, so
// its release is timed too.
Duration create(Client& client, std::int64_t count) {
    return timeEach(generate(count, nameOf),
                    [&](const UnicodeString& name) { client.create(TypeNames::forceMoment, name); });
}

/// In random order, so that the large model gets no help from the order of its memory.
Duration openByName(Client& client, std::int64_t count) {
    std::vector<UnicodeString> names = generate(count, nameOf);
    for (const UnicodeString& name : names)
        client.host.storeObject({.className = TypeNames::forceMoment, .name = name, .parent = client.model});
    // The generator has its default seed, so the order is the same in each run and the results
    // stay comparable.
    std::ranges::shuffle(names, std::mt19937());
    // Fetched once, so that the steps time the opening and not the search for the manager.
    const ManagerHandle manager = client.factory->getManager(TypeNames::forceMoment);
    return timeEach(names, [&](const UnicodeString& name) { manager->openObject(name, client.model); });
}

Duration upgradeScalarLoad(Client& client, std::int64_t count) {
    // All the loads refer to this one coordinate system, so the number of its users grows with the
    // model.
    const PersistentHandle system = client.host.createCoordinateSystem(u"Shared", client.model, 1)->getDynObject();
    const auto storeOld = [&](std::int64_t i) {
        return client.host.storeObject({.className = TypeNames::scalarForce,
                                        .name = nameOf(i),
                                        .parent = client.model,
                                        .attributes = {{u"CoordinateSystem", system, {true, 1}},
                                                       {u"ForceDirection", std::vector(3, valueIn(Unit::None, 1))},
                                                       {u"ForceScaleFactor", valueIn(Unit::Newton, 2)}},
                                        .setFlags = {1, 2, 3},
                                        .versionNumber = 40});
    };
    return timeUpgrades(client, generate(count, storeOld));
}

Duration upgradeFrequencyTable(Client& client, std::int64_t count) {
    // Stores a pair for each number: a table, and a load of the same name that refers to it
    // through FreqDataFX. Only the table is returned, so the tables are what gets upgraded, each
    // while a load is using it.
    const auto storeOld = [&](std::int64_t i) {
        DynamicPersistentHandle table = client.host.storeObject(
            {.className = TypeNames::legacyDynamicLoadFrequencyDependence,
             .name = nameOf(i),
             .parent = client.model,
             .attributes = {{u"Frequencies", ArrayPtr1<double>{1, 2}}, {u"RealComponents", ArrayPtr1<double>{3, 4}}},
             .versionNumber = 6040,
             .extendsCore = false});
        client.host.storeObject({.className = TypeNames::dynamicForceMoment,
                                 .name = nameOf(i),
                                 .parent = client.model,
                                 .attributes = {{u"FreqDataFX", PersistentHandle(table), {true, 15}}},
                                 .setFlags = {15}});
        return table;
    };
    return timeUpgrades(client, generate(count, storeOld));
}

Duration addEnforcedDisplacement(Client& client, std::int64_t count) {
    const ZELSmartPointer<IVOMEnforcedDisplacementLoadInterface> load = client.create(TypeNames::enforcedDisplacement);
    // The inputs are the numbers from 0 to `count` - 1, so no component is added twice.
    return timeEach(generate(count, [](std::int64_t i) { return i; }),
                    [&](std::int64_t component) { load->addEnforcedDisplacement(component, valueIn(Unit::Metre, 1)); });
}

Duration addRegion(Client& client, std::int64_t count) {
    const ZELSmartPointer<IVOMVariablePressureInterface> load = client.create(TypeNames::variablePressure);
    // The regions all exist before the clock starts, and each is added once. The time is that of
    // adding them to a list that keeps growing.
    return timeEach(generate(count, [&](std::int64_t i) { return client.host.createRegion(nameOf(i), client.model); }),
                    [&](const RegionHandle& region) { load->addRegion(region); });
}

/// The load comes after the regions that it lists, so each of them is deleted before it.
Duration deleteModel(Client& client, std::int64_t count) {
    ZELSequence<RegionHandle> regions(
        generate(count, [&](std::int64_t i) { return client.host.createRegion(nameOf(i), client.model); }));
    // The load is held by a temporary handle only, so none is left here when the model is deleted.
    ZELSmartPointer<IVOMVariablePressureInterface>(client.create(TypeNames::variablePressure))->setRegions(regions);
    regions.clear(); // So that freeing them is part of the deletion.
    // The array has one element, so there is a single step that deletes everything. The caller
    // still divides by `count`, which makes the figure a cost per region: 20 ms for 100,000
    // regions is 200 ns each.
    return timeEach(std::array{client.model}, [&](ObjectHandle model) { client.model->deleteAnyObject(model, true); });
}

Duration hasChildren(Client& client, std::int64_t count) {
    // The loads only fill the model. Each step puts the same question to the model and ignores its
    // own input, so the figure shows whether the answer takes longer with more children.
    return timeEach(generate(count, [&](std::int64_t i) { return client.create(TypeNames::forceMoment, nameOf(i)); }),
                    [&](const ObjectHandle& /*child*/) {
                        if (!client.model->hasChildren())
                            throw std::runtime_error("The model has no children");
                    });
}

/// Every load asks for the same name, and so has to find its number among those of all before it.
Duration setNameWithCount(Client& client, std::int64_t count) {
    const auto loads = generate(count, [&](std::int64_t /*i*/) { return client.create(TypeNames::forceMoment); });
    const Duration time = timeEach(loads, [](const ObjectHandle& load) {
        UnicodeString name = u"Load";
        load->setNameWithCount(name);
    });
    // The numbers must run from 1 without gaps: after 1,000 loads the last one is "Load 1000".
    // This is checked after the timing and needs at least one load.
    if (loads.back()->getName() != nameOf(count))
        throw std::runtime_error("The last load did not get the last number");
    return time;
}

// Each iteration gets a fresh host, so no objects are left over from the one before. The library's
// own time includes that set-up, which is why the time of the steps is summed here and reported as
// the figure.
void measure(benchmark::State& state, Work* work, std::int64_t count) {
    Duration total{};
    while (state.KeepRunning()) {
        Client client;
        total += work(client, count);
    }
    // Twenty iterations of 1,000 steps that take 10 ms together give 10,000,000 / 20,000 = 500 ns
    // per step.
    state.counters[figure] = total.count() / static_cast<double>(count * state.iterations());
}

// The initializer of this constant registers the benchmarks before `main` runs; its value is not
// needed.
const bool registered = [] {
    for (const auto& [name, work] : std::initializer_list<std::pair<std::string, Work*>>{
             {"create", create},
             {"openByName", openByName},
             {"upgradeScalarLoad", upgradeScalarLoad},
             {"upgradeFrequencyTable", upgradeFrequencyTable},
             {"addEnforcedDisplacement", addEnforcedDisplacement},
             {"addRegion", addRegion},
             {"deleteModel", deleteModel},
             {"hasChildren", hasChildren},
             {"setNameWithCount", setNameWithCount},
         }) {
        // Twenty small rounds make 20,000 steps, against 100,000 in the one large round. Fixed
        // counts also keep the library from repeating the costly set-up until its minimum time is
        // reached.
        benchmark::RegisterBenchmark((name + "/small").c_str(), measure, work, smallModel)->Iterations(20);
        benchmark::RegisterBenchmark((name + "/large").c_str(), measure, work, largeModel)->Iterations(1);
    }
    return true;
}();

} // namespace
} // namespace ZEL::Benchmarks
