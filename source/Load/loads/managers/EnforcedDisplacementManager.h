#pragma once

#include "interfaces/IVOMEnforcedDisplacementLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedEnforcedDisplacement{
    .typeName = TypeNames::enforcedDisplacement,
    .creator = &ZELIPellmarkServiceAccess::getEnforcedDisplacement,
    .placement = Placement::InModelOrContainer,
};

class EnforcedDisplacementManager final
    : public TypedManager<managedEnforcedDisplacement, IVOMEnforcedDisplacementLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
