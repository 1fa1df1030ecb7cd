/*
 * Picks the upgrade of a uniform load by its stored version. At 450 both set flags are worked out
 * from what is stored, one from the type and one from the coordinate system reference; otherwise
 * `upgradeCoordinateSystem` takes over.
 */
#include "loads/upgrades/DistributedFlagsUpgrade.h"

#include "loads/DistributedFields.h"
#include "loads/Load.h"
#include "loads/upgrades/CoordinateSystemUpgrade.h"

namespace ZEL::VOM {
namespace {

constexpr std::uint32_t versionWithoutFlags = 450;

/// A failed read is the result as it stands, not wrapped in the usual error result.
ZELResult_22_3 deriveFlags(VOMDynamicObject& load) {
    // A read that succeeds without touching `type` leaves the group flag off, as `noType` is not
    // greater than itself.
    std::int64_t type = Distributed::noType;
    if (ZELResult_22_3 read = load.stored().readInt64Attribute(Distributed::type.key, type); !read.isOk())
        return read;
    Distributed::groupFlag.turn(load, type > Distributed::noType);

    PersistentHandle system;
    if (ZELResult_22_3 read = load.stored().readReferenceAttribute(coordinateSystemKey, system); !read.isOk())
        return read;
    Distributed::coordinateSystemFlag.turn(load, static_cast<bool>(system));
    return {};
}

} // namespace

ZELResult_22_3 upgradeDistributedFlags(const Upgrade& upgrade) {
    if (!upgrade.persistentObject)
        return {};
    if (upgrade.localVersion != versionWithoutFlags)
        return upgradeCoordinateSystem(upgrade);
    // An object that is not a dynamic persistent object is left unchanged, without an error.
    if (!tryNarrow<PersistenceFW::CAEData::IDynamicPersistentObjectInterface>(upgrade.persistentObject))
        return {};
    return deriveFlags(upgrade.object);
}

} // namespace ZEL::VOM
