#pragma once

#include "loads/EnforcedDisplacementLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind enforcedDisplacementKind{"EnforcedDisplacement", LoadCategory::Static, SetFlag{2}};

inline constexpr DisplacementTexts enforcedDisplacementTexts{
    .componentsKey = u"EnforcedDisplacementDOFComponents",
    .valuesKey = u"EnforcedDisplacementValues",
    .sizeError = u"Array of components and array of motion values are not the same size!",
};

class EnforcedDisplacement final
    : public EnforcedDisplacementLoad<enforcedDisplacementKind, enforcedDisplacementTexts, std::int64_t> {
public:
    using EnforcedDisplacementLoad::EnforcedDisplacementLoad;
};

} // namespace ZEL::VOM
