#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/DynamicForceMoment.h"
#include "loads/managers/DynamicForceMomentManager.h"

namespace ZEL::VOM::generated {

class DynamicForceMomentTie final : public LoadTie<DynamicForceMoment, IVOMDynamicForceMomentLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(TimeDataFX)
    PELLMARK_FORWARD_ATTRIBUTE(TimeDataFY)
    PELLMARK_FORWARD_ATTRIBUTE(TimeDataFZ)
    PELLMARK_FORWARD_ATTRIBUTE(TimeDataMX)
    PELLMARK_FORWARD_ATTRIBUTE(TimeDataMY)
    PELLMARK_FORWARD_ATTRIBUTE(TimeDataMZ)
    PELLMARK_FORWARD_ATTRIBUTE(FreqDataFX)
    PELLMARK_FORWARD_ATTRIBUTE(FreqDataFY)
    PELLMARK_FORWARD_ATTRIBUTE(FreqDataFZ)
    PELLMARK_FORWARD_ATTRIBUTE(FreqDataMX)
    PELLMARK_FORWARD_ATTRIBUTE(FreqDataMY)
    PELLMARK_FORWARD_ATTRIBUTE(FreqDataMZ)
    PELLMARK_FORWARD_ATTRIBUTE(LoadingApproach)
    PELLMARK_FORWARD(getComponents, 0)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomainFX)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomainFY)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomainFZ)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomainMX)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomainMY)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomainMZ)
};

PELLMARK_DEFINE_CREATORS(DynamicForceMoment)

} // namespace ZEL::VOM::generated
