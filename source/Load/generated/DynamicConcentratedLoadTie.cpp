#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/DynamicConcentratedLoad.h"
#include "loads/managers/DynamicConcentratedLoadManager.h"

namespace ZEL::VOM::generated {

class DynamicConcentratedLoadTie final : public LoadTie<DynamicConcentratedLoad, IVOMDynamicConcentratedLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(TimeUnits)
    PELLMARK_FORWARD_RECORD(XForce, 4)
    PELLMARK_FORWARD_RECORD(YForce, 4)
    PELLMARK_FORWARD_RECORD(ZForce, 4)
    PELLMARK_FORWARD_RECORD(XMoment, 4)
    PELLMARK_FORWARD_RECORD(YMoment, 4)
    PELLMARK_FORWARD_RECORD(ZMoment, 4)
};

PELLMARK_DEFINE_CREATORS(DynamicConcentratedLoad)

} // namespace ZEL::VOM::generated
