#pragma once

#include "interfaces/IVOMForceMomentLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedForceMoment{
    .typeName = TypeNames::forceMoment,
    .creator = &ZELIPellmarkServiceAccess::getForceMoment,
    .placement = Placement::InModelOrContainer,
};

class ForceMomentManager final : public TypedManager<managedForceMoment, IVOMForceMomentLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
