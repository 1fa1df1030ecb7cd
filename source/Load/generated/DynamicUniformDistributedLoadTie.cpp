#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/DynamicUniformDistributedLoad.h"
#include "loads/managers/DynamicUniformDistributedLoadManager.h"

namespace ZEL::VOM::generated {

class DynamicUniformDistributedLoadTie final
    : public LoadTie<DynamicUniformDistributedLoad, IVOMDynamicUniformDistributedLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD(setPressure, 0)
    PELLMARK_FORWARD(setType2, 2)
    PELLMARK_FORWARD(setType3, 2)
    PELLMARK_FORWARD(getType, 0)
    PELLMARK_FORWARD(checkset, 0)
    PELLMARK_FORWARD(clearset, 0)
    PELLMARK_FORWARD(getDirection, 0)
    PELLMARK_FORWARD_ATTRIBUTE(TimeData)
    PELLMARK_FORWARD_ATTRIBUTE(FreqData)
    PELLMARK_FORWARD_ATTRIBUTE(LoadingApproach)
    PELLMARK_FORWARD_ATTRIBUTE(SourceDomain)
};

PELLMARK_DEFINE_CREATORS(DynamicUniformDistributedLoad)

} // namespace ZEL::VOM::generated
