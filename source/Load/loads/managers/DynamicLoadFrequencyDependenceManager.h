#pragma once

#include "interfaces/IVOMDynamicLoadFrequencyDependence.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedDynamicLoadFrequencyDependence{
    .typeName = TypeNames::dynamicLoadFrequencyDependence,
    .creator = &ZELIPellmarkServiceAccess::getDynamicLoadFrequencyDependence,
    .placement = Placement::TableAnywhere,
};

class DynamicLoadFrequencyDependenceManager final
    : public TypedManager<managedDynamicLoadFrequencyDependence, IVOMDynamicLoadFrequencyDependenceManagerInterface> {
public:
    using TypedManager::TypedManager;

private:
    UnicodeString classNameToWrap(const ZELIService& object) override {
        return currentOrLegacyClassName(required(getPFWDPO("wrap", object), "wrap"),
                                        TypeNames::legacyDynamicLoadFrequencyDependence);
    }
};

} // namespace ZEL::VOM
