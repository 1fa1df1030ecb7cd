#pragma once

#include "interfaces/IVOMScalarMomentLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedScalarMoment{
    .typeName = TypeNames::scalarMoment,
    .creator = &ZELIPellmarkServiceAccess::getScalarMoment,
    .placement = Placement::InModel,
};

class ScalarMomentManager final : public TypedManager<managedScalarMoment, IVOMScalarMomentLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
