/*
 * Defines the buckling variant of the force and moment load by passing its kind to the shared
 * ForceMomentLoad template.
 */
#pragma once

#include "loads/ForceMomentLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind bucklingForceMomentKind{"BucklingForceMoment", LoadCategory::Buckling, SetFlag{1}};

class BucklingForceMoment final : public ForceMomentLoad<bucklingForceMomentKind> {
public:
    using ForceMomentLoad::ForceMomentLoad;
};

} // namespace ZEL::VOM
