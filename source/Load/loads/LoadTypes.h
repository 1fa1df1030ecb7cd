#pragma once

#include "interfaces/IVOMLoadDefinitionSet.h"

namespace ZEL::VOM {

/// The type that a load counts as in a set. It goes by the type name and has nothing to do with the load's own
/// `getLoadType`. Raises for a uniform load that has no type yet.
LoadType getLoadTypeOf(const LoadHandle& load);

/// A load type as messages print it.
UnicodeString loadTypeText(std::uint32_t type);

} // namespace ZEL::VOM
