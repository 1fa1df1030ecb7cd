// What attributes cost, beside the plainest way of doing the same with the standard library.

#include "Bench.h"
#include "Heap.h"

#include <unordered_map>

namespace ZEL::Benchmarks {
namespace {

using benchmark::DoNotOptimize;
using ForceMomentHandle = ZELSmartPointer<IVOMForceMomentLoadInterface>;

constexpr FloatValue someForce = Host::valueIn(Host::Unit::Newton, 1.5);
// At eight bytes a value, one copy of the curve is 8 MB, so the copying outweighs the cost of the
// calls around it.
constexpr std::size_t curveLength = 1'000'000;

// One round of the work: each component is set, then read back. The result of each read goes to
// DoNotOptimize so that the compiler cannot drop the read. Time, allocations and heap size are all
// measured with this same round.
void setAndGetComponents(IVOMForceMomentLoadInterface& load) {
    load.setForceX(someForce);
    DoNotOptimize(load.getForceX());
    load.setForceY(someForce);
    DoNotOptimize(load.getForceY());
    load.setForceZ(someForce);
    DoNotOptimize(load.getForceZ());
    load.setMomentX(someForce);
    DoNotOptimize(load.getMomentX());
    load.setMomentY(someForce);
    DoNotOptimize(load.getMomentY());
    load.setMomentZ(someForce);
    DoNotOptimize(load.getMomentZ());
}

void componentsInLoad(benchmark::State& state) {
    const Client client;
    const ForceMomentHandle load = client.create(TypeNames::forceMoment);
    while (state.KeepRunning())
        setAndGetComponents(*load);
}

void componentsInMap(benchmark::State& state) {
    // The lambda captures nothing, so the map can construct its hasher from the type alone.
    const auto hash = [](const UnicodeString& key) { return static_cast<std::size_t>(key.hashCode()); };
    std::unordered_map<UnicodeString, FloatValue, decltype(hash)> map;
    const std::array<UnicodeString, 6> keys{u"ForceX", u"ForceY", u"ForceZ", u"MomentX", u"MomentY", u"MomentZ"};
    while (state.KeepRunning()) {
        for (const UnicodeString& key : keys) {
            // The first round inserts the six keys and later ones overwrite them. Setting and
            // reading each look the key up, as two separate calls would.
            map[key] = someForce;
            DoNotOptimize(map.find(key)->second);
        }
    }
}

void allocationsForComponents(benchmark::State& state) {
    const Client client;
    const ForceMomentHandle load = client.create(TypeNames::forceMoment);
    const auto allocationsOfOneRound = [&] {
        const std::size_t before = allocationCount();
        setAndGetComponents(*load);
        return allocationCount() - before;
    };
    // This round runs before the counted ones and takes the allocations that only a first use
    // needs. If it shows none, a later zero would prove nothing, so the benchmark is failed and
    // the loop below does not run.
    if (allocationsOfOneRound() == 0)
        state.SkipWithError("The first round allocates, so the allocations are not being counted");
    std::size_t allocations = 0;
    while (state.KeepRunning())
        allocations += allocationsOfOneRound();
    // This is the total over all iterations, not an average, so a single allocation in 1,000
    // rounds gives 1 and misses a limit of 0.
    state.counters[figure] = static_cast<double>(allocations);
}

void timesInTable(benchmark::State& state) {
    const Client client;
    const TimeHistoryHandle table = client.create(TypeNames::dynamicLoadTimeHistory);
    const std::vector<double> values(curveLength, 0.5);
    // The array gets its own copy of the values here, outside the timed loop.
    const ArrayPtr1<double> times(values);
    while (state.KeepRunning()) {
        table->setTimes(times);
        DoNotOptimize(table->getTimes());
    }
}

void timesInVector(benchmark::State& state) {
    const std::vector<double> times(curveLength, 0.5);
    std::vector<double> stored;
    while (state.KeepRunning()) {
        // After the first round this assignment reuses the storage of `stored`, while `read`
        // allocates anew each time.
        stored = times;
        std::vector<double> read = stored;
        DoNotOptimize(read.data());
        benchmark::ClobberMemory();
    }
}

void heapPerLoad(benchmark::State& state) {
    while (state.KeepRunning()) {
        const Client client;
        // Taken once the host and the empty model exist, so that the figure covers the loads
        // alone.
        const std::size_t before = bytesInUse();
        for (int i = 0; i < largeModel; ++i)
            setAndGetComponents(*ForceMomentHandle(client.create(TypeNames::forceMoment, nameOf(i))));
        // Growth of 100,000,000 bytes over 100,000 loads gives 1,000 bytes per load.
        state.counters[figure] = static_cast<double>(bytesInUse() - before) / largeModel;
    }
}

BENCHMARK(componentsInLoad);
BENCHMARK(componentsInMap);
// The count is fixed because the figure is a total, which would otherwise depend on how many
// iterations the library chose.
BENCHMARK(allocationsForComponents)->Iterations(1000);
BENCHMARK(timesInTable);
BENCHMARK(timesInVector);
BENCHMARK(heapPerLoad)->Iterations(1);

} // namespace
} // namespace ZEL::Benchmarks
