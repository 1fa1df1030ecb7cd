/*
 * Does the same job for variable pressure: `TypedManager` gets its behaviour from the constant
 * given as a template argument, and the class adds only the inherited constructors.
 */
#pragma once

#include "interfaces/IVOMVariablePressure.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedVariablePressure{
    .typeName = TypeNames::variablePressure,
    .creator = &ZELIPellmarkServiceAccess::getVariablePressure,
    .placement = Placement::InModelOrContainer,
};

class VariablePressureManager final
    : public TypedManager<managedVariablePressure, IVOMVariablePressureManagerInterface> {
public:
    using TypedManager::TypedManager;
};

} // namespace ZEL::VOM
