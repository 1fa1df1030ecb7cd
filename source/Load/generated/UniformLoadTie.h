#pragma once

#include "generated/LoadTie.h"

namespace ZEL::VOM::generated {

/// The slots of the two uniform loads with a magnitude.
template <class Implementation, class Interface>
class UniformLoadTie : public LoadTie<Implementation, Interface> {
public:
    using LoadTie<Implementation, Interface>::LoadTie;
    PELLMARK_FORWARD(setPressure, 1)
    PELLMARK_FORWARD(setType2, 3)
    PELLMARK_FORWARD(setType3, 3)
    PELLMARK_FORWARD(getType, 0)
    PELLMARK_FORWARD(checkset, 0)
    PELLMARK_FORWARD(clearset, 0)
    PELLMARK_FORWARD(getMagnitude, 0)
    PELLMARK_FORWARD(getDirection, 0)
};

} // namespace ZEL::VOM::generated
