#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/ForceMoment.h"
#include "loads/managers/ForceMomentManager.h"

namespace ZEL::VOM::generated {

class ForceMomentTie final : public LoadTie<ForceMoment, IVOMForceMomentLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(ForceX)
    PELLMARK_FORWARD_ATTRIBUTE(ForceY)
    PELLMARK_FORWARD_ATTRIBUTE(ForceZ)
    PELLMARK_FORWARD_ATTRIBUTE(MomentX)
    PELLMARK_FORWARD_ATTRIBUTE(MomentY)
    PELLMARK_FORWARD_ATTRIBUTE(MomentZ)
};

PELLMARK_DEFINE_CREATORS(ForceMoment)

} // namespace ZEL::VOM::generated
