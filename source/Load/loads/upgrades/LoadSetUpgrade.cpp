/*
 * Brings a load set up to date in one of two ways, chosen by its stored version. At 130 a new set
 * is created beside the old one, the loads on the old list are moved into its core object, and the
 * new set becomes the output. At 140 the set itself stays and only receives a load type; other
 * versions are left alone.
 */
#include "loads/upgrades/LoadSetUpgrade.h"

#include "interfaces/TypeNames.h"
#include "loads/LoadDefinitionSet.h"
#include "loads/LoadTypes.h"
#include "loads/attributes/ReferenceArrays.h"
#include "loads/upgrades/Replacement.h"

namespace ZEL::VOM {
namespace {

constexpr std::uint32_t versionWithLoadList = 130;
constexpr std::uint32_t versionWithoutLoadType = 140;

const UnicodeString legacyLoadListKey = u"LoadDefinitions";

using SetHandle = ZELSmartPointer<IVOMLoadDefinitionSetInterface>;

void moveListedLoads(const SetHandle& old, const PersistentHandle& newCore) {
    ZELSequence<LoadHandle> loads;
    // The list is read from the implementation by its legacy key. Empty entries in it are skipped.
    getReferenceSequenceAttribute(implementationOf<LoadDefinitionSet>(old), legacyLoadListKey, loads);
    for (const LoadHandle& load : loads) {
        if (load)
            LoadDefinitionSet::moveInto(newCore, load);
    }
}

void replaceSet(const Upgrade& upgrade) {
    const SetHandle old = wrapOldObject<IVOMLoadDefinitionSetInterface>(upgrade);
    upgrade.traceObjectType(old);

    const Replacement replacement(upgrade, old);
    upgrade.trace(u", create new LoadDefinitionSet2 object in parent of type ", replacement.parent());
    const SetHandle fresh = replacement.create(TypeNames::loadDefinitionSet);
    // If the factory creates no set, the loads stay where they are and `report` leaves the output
    // untouched.
    if (fresh) {
        const PersistentHandle core = fresh->getCoreObject();
        upgrade.trace(u", reparent Load objects to upgraded LoadDefinitionSet");
        moveListedLoads(old, core);
    }
    upgrade.trace(u", add upgraded LoadDefinitionSet object to VOMCore map");
    replacement.report(fresh);
}

LoadType typeOfFirstLoad(const Upgrade& upgrade) {
    const ZELSequence<LoadHandle> loads = wrapOldObject<IVOMLoadDefinitionSetInterface>(upgrade)->getLoadDefinitions();
    // An empty set gives `LOAD_UNDEFINED`, which is then stored like any other type.
    return loads.empty() ? LOAD_UNDEFINED : getLoadTypeOf(loads[0]);
}

} // namespace

ZELResult_22_3 upgradeLoadSet(const Upgrade& upgrade, LoadDefinitionSet& set) {
    if (!upgrade.persistentObject)
        return {};
    if (upgrade.localVersion == versionWithLoadList)
        replaceSet(upgrade);
    else if (upgrade.localVersion == versionWithoutLoadType)
        set.storeLoadType(typeOfFirstLoad(upgrade));
    return {};
}

} // namespace ZEL::VOM
