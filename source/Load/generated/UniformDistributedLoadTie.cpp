#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/UniformDistributedLoad.h"
#include "loads/managers/UniformDistributedLoadManager.h"

namespace ZEL::VOM::generated {

class UniformDistributedLoadTie final : public LoadTie<UniformDistributedLoad, IVOMUniformDistributedLoadInterface> {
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

PELLMARK_DEFINE_CREATORS(UniformDistributedLoad)

} // namespace ZEL::VOM::generated
