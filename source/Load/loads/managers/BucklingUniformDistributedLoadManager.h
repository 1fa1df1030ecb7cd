#pragma once

#include "interfaces/IVOMBucklingUniformDistributedLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedBucklingUniformDistributedLoad{
    .typeName = TypeNames::bucklingUniformDistributedLoad,
    .creator = &ZELIPellmarkServiceAccess::getBucklingUniformDistributedLoad,
    .placement = Placement::InModelOrContainer,
};

class BucklingUniformDistributedLoadManager final
    : public TypedManager<managedBucklingUniformDistributedLoad, IVOMBucklingUniformDistributedLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
