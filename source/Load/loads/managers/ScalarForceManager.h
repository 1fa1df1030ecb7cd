#pragma once

#include "interfaces/IVOMScalarForceLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedScalarForce{
    .typeName = TypeNames::scalarForce,
    .creator = &ZELIPellmarkServiceAccess::getScalarForce,
    .placement = Placement::InModel,
};

class ScalarForceManager final : public TypedManager<managedScalarForce, IVOMScalarForceLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
