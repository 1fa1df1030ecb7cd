/*
 * Turns a scalar force or moment of version 40 into a force-moment load. The two entry points
 * differ only in the `ScalarKind` they pass, and share one path from there: the old values are
 * read, a variance table decides between a dynamic and a static load, and the new load is reported
 * as the output. Loads of other versions go to `upgradeCoordinateSystem`.
 */
#include "loads/upgrades/ScalarLoadUpgrade.h"

#include "interfaces/Loads.h"
#include "loads/upgrades/ComponentOperations.h"
#include "loads/upgrades/CoordinateSystemUpgrade.h"
#include "loads/upgrades/VarianceCurve.h"

namespace ZEL::VOM {
namespace {

constexpr std::uint32_t convertedVersion = 40;

/// What the two scalar loads differ in.
template <class Interface>
struct ScalarKind {
    // Stands for the x axis of the direction; y and z map to the two components after it.
    Component firstComponent;
    bool (Interface::*checksetDirection)();
    FloatValue3 (Interface::*getDirection)();
    bool (Interface::*checksetScaleFactor)();
    FloatValue (Interface::*getScaleFactor)();
};

template <class Interface>
ScalarValues readValues(Interface& old, const ScalarKind<Interface>& kind) {
    ScalarValues values{kind.firstComponent};
    // Each getter is called only if its flag is on, so a value that was never set stays absent and
    // is not passed on as if it had been.
    if (old.checksetDescription())
        values.description = old.getDescription();
    if (old.checksetCoordinateSystem())
        values.coordinateSystem = old.getCoordinateSystem();
    if ((old.*kind.checksetDirection)())
        values.direction = (old.*kind.getDirection)();
    if ((old.*kind.checksetScaleFactor)())
        values.scaleFactor = (old.*kind.getScaleFactor)();
    return values;
}

ObjectHandle createStaticLoad(const Replacement& replacement, const ScalarValues& values) {
    const ZELSmartPointer<IVOMForceMomentLoadInterface> load = replacement.create(TypeNames::forceMoment);
    if (load) {
        values.passOnTo(*load);
        // The value already includes the scale factor, and `withValue` puts it in place of the
        // number that came with the unit. A force with direction (0, 0, -2) and scale factor 5
        // sets only FZ, to -10; negligible components get no call.
        for (const auto& [component, value, unit] : values.components())
            ((*load).*componentOperations[component].setValue)(unit.withValue(value));
    }
    return load;
}

ObjectHandle createDynamicLoad(const Upgrade& upgrade, const Replacement& replacement, const ScalarValues& values,
                               IVOMCoreAccessorInterface& core, const ObjectHandle& variance) {
    const ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> load = replacement.create(TypeNames::dynamicForceMoment);
    if (load) {
        // Built once for the whole load, so the units of the variance table are checked before the
        // first component table is created.
        const VarianceCurve curve(upgrade, core, variance);
        values.passOnTo(*load);
        for (const ScalarComponent& component : values.components())
            curve.addTable(*load, component, replacement);
    }
    return load;
}

template <class Interface>
void convert(const Upgrade& upgrade, const ScalarKind<Interface>& kind) {
    const auto old = wrapOldObject<Interface>(upgrade);
    upgrade.traceObjectType(old);
    const ScalarValues values = readValues(*old, kind);
    const ZELSmartPointer<IVOMCoreAccessorInterface> core = upgrade.object.getObjectFactory();
    const Replacement replacement(upgrade, old);

    // A flag that is on with no table behind it means no variance data.
    const ObjectHandle variance = old->checksetVariance() ? old->getVariance() : ObjectHandle();
    // If the factory creates no load, either branch gives an empty handle and `report` leaves the
    // output as it was.
    replacement.report(variance ? createDynamicLoad(upgrade, replacement, values, *core, variance)
                                : createStaticLoad(replacement, values));
}

template <class Interface>
ZELResult_22_3 upgradeScalarLoad(const Upgrade& upgrade, const ScalarKind<Interface>& kind) {
    ZELResult_22_3 result;
    if (upgrade.persistentObject) {
        // `convert` reports failure only by raising, so `result` keeps its default on this path.
        // An exception also skips the closing trace.
        if (upgrade.localVersion == convertedVersion)
            convert(upgrade, kind);
        else
            result = upgradeCoordinateSystem(upgrade);
    }
    upgrade.trace(u" method completed");
    return result;
}

} // namespace

ZELResult_22_3 upgradeScalarForce(const Upgrade& upgrade) {
    using Force = IVOMScalarForceLoadInterface;
    // The order follows the fields of `ScalarKind`. Both flag checks have the same type, so
    // swapping them would compile and pair each getter with the wrong flag.
    return upgradeScalarLoad<Force>(upgrade, {FX, &Force::checksetForceDirection, &Force::getForceDirection,
                                              &Force::checksetForceScaleFactor, &Force::getForceScaleFactor});
}

ZELResult_22_3 upgradeScalarMoment(const Upgrade& upgrade) {
    using Moment = IVOMScalarMomentLoadInterface;
    return upgradeScalarLoad<Moment>(upgrade, {MX, &Moment::checksetMomentDirection, &Moment::getMomentDirection,
                                               &Moment::checksetMomentScaleFactor, &Moment::getMomentScaleFactor});
}

} // namespace ZEL::VOM
