#pragma once

#include "generated/LoadTie.h"

namespace ZEL::VOM::generated {

/// The slots of the two enforced displacements.
template <class Implementation, class Interface>
class EnforcedDisplacementLoadTie : public LoadTie<Implementation, Interface> {
public:
    using LoadTie<Implementation, Interface>::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(Components)
    PELLMARK_FORWARD_ATTRIBUTE(DisplacementValues)
    PELLMARK_FORWARD_RECORD(EnforcedDisplacements, 2)
    PELLMARK_FORWARD(addEnforcedDisplacement, 2)
};

} // namespace ZEL::VOM::generated
