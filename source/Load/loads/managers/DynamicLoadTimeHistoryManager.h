#pragma once

#include "interfaces/IVOMDynamicLoadTimeHistory.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedDynamicLoadTimeHistory{
    .typeName = TypeNames::dynamicLoadTimeHistory,
    .creator = &ZELIPellmarkServiceAccess::getDynamicLoadTimeHistory,
    .placement = Placement::TableAnywhere,
};

class DynamicLoadTimeHistoryManager final
    : public TypedManager<managedDynamicLoadTimeHistory, IVOMDynamicLoadTimeHistoryManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
