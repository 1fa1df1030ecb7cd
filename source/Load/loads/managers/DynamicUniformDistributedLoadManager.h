#pragma once

#include "interfaces/IVOMDynamicUniformDistributedLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedDynamicUniformDistributedLoad{
    .typeName = TypeNames::dynamicUniformDistributedLoad,
    .creator = &ZELIPellmarkServiceAccess::getDynamicUniformDistributedLoad,
    .placement = Placement::InModelOrContainer,
};

class DynamicUniformDistributedLoadManager final
    : public TypedManager<managedDynamicUniformDistributedLoad, IVOMDynamicUniformDistributedLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
