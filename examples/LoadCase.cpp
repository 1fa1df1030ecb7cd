// An ordinary client of the component: it builds a load case for a bracket, then upgrades an old model.
// Usage: LoadCase [path of the Pellmark library]

#include "Report.h"

#include "host/Application.h"
#include "interfaces/Loads.h"

#include <iostream>

using namespace ZEL;
using namespace ZEL::VOM;
using Host::Unit;
using Host::valueIn;

namespace {

// A direction has no unit; the size and unit of the load are given separately as its scale factor.
constexpr FloatValue3 direction(double x, double y, double z) {
    return {valueIn(Unit::None, x), valueIn(Unit::None, y), valueIn(Unit::None, z)};
}

void printComponent(const Host::Component& component) {
    std::cout << component.getInfo("Name") << ' ' << component.getInfo("MajorVersion") << '.'
              << component.getInfo("MinorVersion") << ", for kernel " << component.getInfo("KernelMajorVersion") << '.'
              << component.getInfo("KernelMinorVersion") << " on " << component.getInfo("Platform") << ", built "
              << component.getInfo("BuildDate") << '\n';
}

// Builds everything under one model and returns the model. The later steps find the objects again
// by the names given here, so "Service loads" and "Snow" must stay the same in both places.
ObjectHandle buildLoadCase(Host::Application& host) {
    const ObjectFactoryHandle factory = host.getObjectFactory();
    ObjectHandle model = host.createModel(u"Bracket");

    // A handle asks the object for its own interface, and raises if the object is something else.
    const ZELSmartPointer<IVOMGravityLoadInterface> weight =
        factory->createTypedObject(TypeNames::gravity, u"Self weight", model);
    // A unit vector against the z axis, so the scale factor alone gives the acceleration: 9.81
    // m/s² downwards.
    weight->setGravityDirection(direction(0, 0, -1));
    weight->setGravityScaleFactor(valueIn(Unit::MetrePerSecondSquared, 9.81));

    const ZELSmartPointer<IVOMUniformDistributedLoadInterface> snow =
        factory->createTypedObject(TypeNames::uniformDistributedLoad, u"Snow", model);
    snow->setPressure(valueIn(Unit::Pascal, 750));

    const ZELSmartPointer<IVOMForceMomentLoadInterface> bolt =
        factory->createTypedObject(TypeNames::forceMoment, u"Bolt", model);
    bolt->setForceZ(valueIn(Unit::Newton, -1200));
    bolt->setMomentY(valueIn(Unit::NewtonMetre, 35));
    bolt->setCoordinateSystem(host.createCoordinateSystem(u"Bolt axes", model, 10));

    const TimeHistoryHandle pulse = factory->createTypedObject(TypeNames::dynamicLoadTimeHistory, u"Pulse", model);
    // Times and loads belong together by position: no load at 0 s, 400 N at 0.01 s and none again
    // at 0.02 s. The scale factor of 1.5 raises the peak to 600 N.
    pulse->setTimes({0, 0.01, 0.02});
    pulse->setTimeUnits(valueIn(Unit::Second, 1));
    pulse->setLoads({0, 400, 0});
    pulse->setLoadUnits(valueIn(Unit::Newton, 1));
    pulse->setScaleFactor(1.5);

    // A load joins a set by being moved into it, or by being created there.
    const ZELSmartPointer<IVOMLoadDefinitionSetInterface> set =
        factory->createTypedObject(TypeNames::loadDefinitionSet, u"Service loads", model);
    // The bolt was created under the model; from here on it belongs to the set.
    set->addLoadDefinition(bolt);
    const ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> impact =
        set->createLoadDefinition(TypeNames::dynamicForceMoment, u"Impact");
    // The pulse stays a child of the model and is only referred to here. The report therefore
    // shows its values twice, once for itself and once in the line of the impact.
    impact->setTimeDataFX(pulse);
    return model;
}

// Needs the model as buildLoadCase leaves it. The exception is the expected outcome, and its text
// is what gets printed; exceptions of other types pass through to `main`.
void showRefusal(const Host::Application& host, const ObjectHandle& model) {
    const ObjectFactoryHandle factory = host.getObjectFactory();
    const ZELSmartPointer<IVOMLoadDefinitionSetInterface> set =
        factory->getManager(TypeNames::loadDefinitionSet)->openObject(u"Service loads", model);
    const LoadHandle snow = factory->getManager(TypeNames::uniformDistributedLoad)->openObject(u"Snow", model);
    try {
        set->addLoadDefinition(snow);
    } catch (const ZELUserException_22& refusal) {
        std::cout << "  " << refusal.getText() << '\n';
        return;
    }
    // Reached only if the set took the load. The error ends the example with exit status 1.
    throw std::logic_error("A set of forces has accepted a pressure");
}

/// A scalar force of version 40 that varies over time, a constant scalar moment, and a set of version 130.
std::vector<PersistentHandle> storeOldModel(Host::Application& host) {
    const ObjectHandle model = host.createModel(u"Old crane");
    // The gust rises from 0 to 1 after one second and falls to 0.5 after two.
    const ObjectHandle gust =
        host.createRealRealTable(u"Gust", model, {{0, 1, 2}, valueIn(Unit::Second, 1)}, {{0, 1, 0.5}});
    // The attributes are stored as vectors, so the three components are copied into one.
    const auto stored = [](const FloatValue3& values) { return std::vector(values.begin(), values.end()); };

    // The direction has length 1, as 0.36 + 0.64 = 1. The 500 N thus come to 300 N along x and 400
    // N along y, which helps in checking the values printed after the upgrade.
    const PersistentHandle wind = host.storeObject({
        .className = TypeNames::scalarForce,
        .name = u"Wind",
        .parent = model,
        .attributes = {{u"ForceDirection", stored(direction(0.6, 0.8, 0))},
                       {u"ForceScaleFactor", valueIn(Unit::Newton, 500)},
                       {u"Variance", gust->getDynObject()}},
        .setFlags = {2, 3, 5},
        .versionNumber = 40,
    });
    const PersistentHandle slewing = host.storeObject({
        .className = TypeNames::scalarMoment,
        .name = u"Slewing",
        .parent = model,
        .attributes = {{u"MomentDirection", stored(direction(0, 0, 1))},
                       {u"MomentScaleFactor", valueIn(Unit::NewtonMetre, 80)}},
        .setFlags = {2, 3},
        .versionNumber = 40,
    });
    // This load is made through the factory, not stored with an old version number. It is there to
    // give the old set a member.
    const ZELSmartPointer<IVOMForceMomentLoadInterface> hook =
        host.getObjectFactory()->createTypedObject(TypeNames::forceMoment, u"Hook", model);
    hook->setForceZ(valueIn(Unit::Newton, -20000));
    const PersistentHandle lifting = host.storeObject({
        .className = TypeNames::legacyLoadDefinitionSet,
        .name = u"Lifting",
        .parent = model,
        .attributes = {{u"LoadDefinitions", IPODynamicArray{hook->getDynObject()}}},
        .versionNumber = 130,
    });
    // The hook is not in the list, since only the old objects are to be upgraded. They are
    // upgraded in this order.
    return {wind, slewing, lifting};
}

// Prints each object before its upgrade and whatever replaces it afterwards.
void upgradeOldModel(Host::Application& host, const Report& report) {
    for (const PersistentHandle& old : storeOldModel(host)) {
        report.print(host.getObjectFactory()->getObjectForPersistentObject(old), "  before  ");
        const Host::UpgradeOutcome outcome = host.upgrade(old);
        // Checked first, so that a failed upgrade ends the example instead of printing nothing as
        // its result.
        requireOk(outcome.result);
        for (const ObjectHandle& successor : outcome.newObjects)
            report.print(successor, "  after   ");
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Declared first and so destroyed last, after the report and the model handle, which refer
        // to objects of this host.
        Host::Application host;
        // Without an argument the library is looked for beside the program: bin/LoadCase looks in
        // bin. It has to be loaded before any of its objects can be created.
        printComponent(host.loadComponent(
            argc > 1 ? argv[1] : std::filesystem::path(argv[0]).replace_filename(PELLMARK_FILE_NAME)));
        const Report report(host.getObjectFactory());

        std::cout << "\nA new load case\n";
        const ObjectHandle model = buildLoadCase(host);
        report.print(model, "  ");

        std::cout << "\nAdding the snow pressure to the set of forces is refused\n";
        showRefusal(host, model);

        std::cout << "\nUpgrading an old model\n";
        upgradeOldModel(host, report);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Error: " << error.what() << '\n';
        return 1;
    }
}
