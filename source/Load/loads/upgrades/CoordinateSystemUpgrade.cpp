#include "loads/upgrades/CoordinateSystemUpgrade.h"

#include "loads/Load.h"

namespace ZEL::VOM {
namespace {

constexpr std::string_view affectedVersion = "8.8.1";

} // namespace

ZELResult_22_3 upgradeCoordinateSystem(const Upgrade& upgrade) {
    if (upgrade.versionIndex != affectedVersion)
        return {};
    const ZELSmartPointer<PersistenceFW::CAEData::ICoordSystemInterface> system =
        upgrade.object.getPFWInfAttribute(coordinateSystemKey);
    // With index 0 in every kind, whatever its own index is.
    if (system)
        upgrade.object.setPFWInfAttribute(coordinateSystemKey, system, false, 0);
    return {};
}

} // namespace ZEL::VOM
