#pragma once

#include "interfaces/IVOMBucklingForceMomentLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedBucklingForceMoment{
    .typeName = TypeNames::bucklingForceMoment,
    .creator = &ZELIPellmarkServiceAccess::getBucklingForceMoment,
    .placement = Placement::InModelOrContainer,
};

class BucklingForceMomentManager final
    : public TypedManager<managedBucklingForceMoment, IVOMBucklingForceMomentLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
