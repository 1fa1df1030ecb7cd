#pragma once

#include "interfaces/IVOMEnforcedMotionLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedEnforcedMotion{
    .typeName = TypeNames::enforcedMotion,
    .creator = &ZELIPellmarkServiceAccess::getEnforcedMotion,
    .placement = Placement::InModelOrContainer,
};

class EnforcedMotionManager final : public TypedManager<managedEnforcedMotion, IVOMEnforcedMotionLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
