/*
 * Defines the buckling variant of the enforced displacement load by handing the shared template a
 * kind, a set of texts and the value type std::int32_t. The class adds nothing beyond the
 * inherited constructors, so its behaviour comes from EnforcedDisplacementLoad.
 */
#pragma once

#include "loads/EnforcedDisplacementLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind bucklingEnforcedDisplacementKind{"BucklingEnforcedDisplacement", LoadCategory::Buckling,
                                                           SetFlag{2}};

inline constexpr DisplacementTexts bucklingEnforcedDisplacementTexts{
    .componentsKey = u"Components",
    .valuesKey = u"DisplacementValues",
    .sizeError = u"Array of components and array of displacement values are not the same size!",
};

class BucklingEnforcedDisplacement final
    : public EnforcedDisplacementLoad<bucklingEnforcedDisplacementKind, bucklingEnforcedDisplacementTexts,
                                      std::int32_t> {
public:
    using EnforcedDisplacementLoad::EnforcedDisplacementLoad;
};

} // namespace ZEL::VOM
