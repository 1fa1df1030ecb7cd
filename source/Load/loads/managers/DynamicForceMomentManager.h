#pragma once

#include "interfaces/IVOMDynamicForceMomentLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedDynamicForceMoment{
    .typeName = TypeNames::dynamicForceMoment,
    .creator = &ZELIPellmarkServiceAccess::getDynamicForceMoment,
    .placement = Placement::InModelOrContainer,
};

class DynamicForceMomentManager final
    : public TypedManager<managedDynamicForceMoment, IVOMDynamicForceMomentLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
