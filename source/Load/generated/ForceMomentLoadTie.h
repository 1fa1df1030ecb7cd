#pragma once

#include "generated/LoadTie.h"

namespace ZEL::VOM::generated {

/// The slots of the two force-moment loads.
template <class Implementation, class Interface>
class ForceMomentLoadTie : public LoadTie<Implementation, Interface> {
public:
    using LoadTie<Implementation, Interface>::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(ForceX)
    PELLMARK_FORWARD_ATTRIBUTE(ForceY)
    PELLMARK_FORWARD_ATTRIBUTE(ForceZ)
    PELLMARK_FORWARD_ATTRIBUTE(MomentX)
    PELLMARK_FORWARD_ATTRIBUTE(MomentY)
    PELLMARK_FORWARD_ATTRIBUTE(MomentZ)
};

} // namespace ZEL::VOM::generated
