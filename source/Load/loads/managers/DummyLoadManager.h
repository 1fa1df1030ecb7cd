#pragma once

#include "interfaces/IVOMDummyLoad.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedDummyLoad{
    .typeName = TypeNames::dummyLoad,
    .creator = &ZELIPellmarkServiceAccess::getDummyLoad,
    .placement = Placement::InModelOrContainer,
    .group = VOMObjectTypeGroups::None,
};

class DummyLoadManager final : public TypedManager<managedDummyLoad, IVOMDummyLoadManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
