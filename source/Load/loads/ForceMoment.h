#pragma once

#include "loads/ForceMomentLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind forceMomentKind{"ForceMoment", LoadCategory::Static, SetFlag{1}};

class ForceMoment final : public ForceMomentLoad<forceMomentKind> {
public:
    using ForceMomentLoad::ForceMomentLoad;
};

} // namespace ZEL::VOM
