#pragma once

#include "interfaces/IVOMGravityLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedGravity{
    .typeName = TypeNames::gravity,
    .creator = &ZELIPellmarkServiceAccess::getGravity,
    .placement = Placement::InModel,
};

class GravityManager final : public TypedManager<managedGravity, IVOMGravityLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
