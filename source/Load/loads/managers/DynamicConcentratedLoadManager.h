#pragma once

#include "interfaces/IVOMDynamicConcentratedLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedDynamicConcentratedLoad{
    .typeName = TypeNames::dynamicConcentratedLoad,
    .creator = &ZELIPellmarkServiceAccess::getDynamicConcentratedLoad,
    .placement = Placement::InModel,
};

class DynamicConcentratedLoadManager final
    : public TypedManager<managedDynamicConcentratedLoad, IVOMDynamicConcentratedLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
