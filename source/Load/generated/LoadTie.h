#pragma once

#include "generated/ObjectTie.h"

namespace ZEL::VOM::generated {

/// The binding of a load, up to slot 144 of its client interface.
template <class Implementation, class Interface>
class LoadTie : public ObjectTie<Implementation, Interface> {
public:
    using ObjectTie<Implementation, Interface>::ObjectTie;
    PELLMARK_FORWARD_ATTRIBUTE(Description)
    PELLMARK_FORWARD_ATTRIBUTE(Variance)
    PELLMARK_FORWARD(getLoadType, 0)
    PELLMARK_FORWARD_ATTRIBUTE(CoordinateSystem)
    PELLMARK_FORWARD(getCoordinateSystemId, 0)
    PELLMARK_FORWARD_VALUE(Id)
};

} // namespace ZEL::VOM::generated
