#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/BucklingForceMoment.h"
#include "loads/managers/BucklingForceMomentManager.h"

namespace ZEL::VOM::generated {

class BucklingForceMomentTie final : public LoadTie<BucklingForceMoment, IVOMBucklingForceMomentLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(ForceX)
    PELLMARK_FORWARD_ATTRIBUTE(ForceY)
    PELLMARK_FORWARD_ATTRIBUTE(ForceZ)
    PELLMARK_FORWARD_ATTRIBUTE(MomentX)
    PELLMARK_FORWARD_ATTRIBUTE(MomentY)
    PELLMARK_FORWARD_ATTRIBUTE(MomentZ)
};

PELLMARK_DEFINE_CREATORS(BucklingForceMoment)

} // namespace ZEL::VOM::generated
