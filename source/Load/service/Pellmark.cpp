/*
 * Fills the service with its managers while it is constructed. A table names, for each load type,
 * the member function of the service access that creates its manager, and the constructor walks
 * the table in order, giving the object core to each creator and adding what comes back.
 */
#include "service/Pellmark.h"

#include "framework/errors/Errors.h"
#include "interfaces/TypeNames.h"
#include "interfaces/ZELIPellmarkServiceAccess.h"

namespace ZEL::VOM {
namespace {

using Access = ZELIPellmarkServiceAccess;

struct ManagerEntry {
    Access::ManagerCreator Access::*creator;
    const char16_t* legacyTypeName = nullptr; ///< A second name, under which older versions stored the type.
};

// In the order of registration, which is alphabetical.
constexpr auto managers = std::to_array<ManagerEntry>({
    {&Access::getBucklingEnforcedDisplacementManager},
    {&Access::getBucklingForceMomentManager},
    {&Access::getBucklingUniformDistributedLoadManager},
    {&Access::getDummyLoadManager},
    {&Access::getDynamicConcentratedLoadManager},
    {&Access::getDynamicForceMomentManager},
    {&Access::getDynamicLoadFrequencyDependenceManager, TypeNames::legacyDynamicLoadFrequencyDependence},
    {&Access::getDynamicLoadTimeHistoryManager},
    {&Access::getDynamicUniformDistributedLoadManager},
    {&Access::getEnforcedDisplacementManager},
    {&Access::getEnforcedMotionManager},
    {&Access::getForceMomentManager},
    {&Access::getGravityManager},
    {&Access::getLoadDefinitionSetManager, TypeNames::legacyLoadDefinitionSet},
    {&Access::getScalarForceManager},
    {&Access::getScalarMomentManager},
    {&Access::getUniformDistributedLoadManager},
    {&Access::getVariablePressureManager},
});

} // namespace

Pellmark::Pellmark(Framework::ZELIServiceAccess* access) : VOMObjectService(access) {
    // A cast to a reference has no null result: an access of another kind raises std::bad_cast
    // here, before a manager exists.
    auto& binding = dynamic_cast<Access&>(*getServiceAccess());
    const ObjectFactoryHandle factory = binding.getService(objectCoreServiceName, std::string());
    if (!factory)
        throwUserError(u"Pellmark needs the object core service", fromUtf8(objectCoreServiceName));

    for (const ManagerEntry& entry : managers) {
        const ManagerHandle manager = (binding.*entry.creator)(factory);
        addManager(manager);
        // The one manager then also answers to the old name, so that name needs no manager of its
        // own. Two rows use this; for the others the default null skips the step.
        if (entry.legacyTypeName != nullptr)
            addManagerForType(manager, entry.legacyTypeName);
    }
}

} // namespace ZEL::VOM
