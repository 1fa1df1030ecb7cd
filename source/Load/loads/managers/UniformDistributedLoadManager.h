/*
 * Plugs the uniform distributed load into the shared `TypedManager`: the constant passes the type
 * name, creator and placement as a template argument, and the class adds only the inherited
 * constructors.
 */
#pragma once

#include "interfaces/IVOMUniformDistributedLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedUniformDistributedLoad{
    .typeName = TypeNames::uniformDistributedLoad,
    .creator = &ZELIPellmarkServiceAccess::getUniformDistributedLoad,
    .placement = Placement::InModelOrContainer,
};

class UniformDistributedLoadManager final
    : public TypedManager<managedUniformDistributedLoad, IVOMUniformDistributedLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
