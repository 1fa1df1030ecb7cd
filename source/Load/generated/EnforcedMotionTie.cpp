#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/EnforcedMotion.h"
#include "loads/managers/EnforcedMotionManager.h"

namespace ZEL::VOM::generated {

class EnforcedMotionTie final : public LoadTie<EnforcedMotion, IVOMEnforcedMotionLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(MotionType)
    PELLMARK_FORWARD_ATTRIBUTE(Components)
    PELLMARK_FORWARD_ATTRIBUTE(TimeData)
    PELLMARK_FORWARD_ATTRIBUTE(FreqData)
    PELLMARK_FORWARD_ATTRIBUTE(InitDisplacements)
    PELLMARK_FORWARD_ATTRIBUTE(InitVelocities)
    PELLMARK_FORWARD_ATTRIBUTE(LoadingApproach)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomains)
};

PELLMARK_DEFINE_CREATORS(EnforcedMotion)

} // namespace ZEL::VOM::generated
