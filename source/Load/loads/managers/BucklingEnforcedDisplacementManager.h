#pragma once

#include "interfaces/IVOMBucklingEnforcedDisplacementLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedBucklingEnforcedDisplacement{
    .typeName = TypeNames::bucklingEnforcedDisplacement,
    .creator = &ZELIPellmarkServiceAccess::getBucklingEnforcedDisplacement,
    .placement = Placement::InModelOrContainer,
};

class BucklingEnforcedDisplacementManager final
    : public TypedManager<managedBucklingEnforcedDisplacement, IVOMBucklingEnforcedDisplacementLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
