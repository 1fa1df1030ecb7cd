#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/BucklingUniformDistributedLoad.h"
#include "loads/managers/BucklingUniformDistributedLoadManager.h"

namespace ZEL::VOM::generated {

class BucklingUniformDistributedLoadTie final
    : public LoadTie<BucklingUniformDistributedLoad, IVOMBucklingUniformDistributedLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD(setPressure, 1)
    PELLMARK_FORWARD(setType2, 3)
    PELLMARK_FORWARD(setType3, 3)
    PELLMARK_FORWARD(getType, 0)
    PELLMARK_FORWARD(checkset, 0)
    PELLMARK_FORWARD(clearset, 0)
    PELLMARK_FORWARD(getMagnitude, 0)
    PELLMARK_FORWARD(getDirection, 0)
};

PELLMARK_DEFINE_CREATORS(BucklingUniformDistributedLoad)

} // namespace ZEL::VOM::generated
