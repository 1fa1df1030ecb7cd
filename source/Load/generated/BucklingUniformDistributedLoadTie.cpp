#include "generated/Creators.h"
#include "generated/UniformLoadTie.h"
#include "loads/BucklingUniformDistributedLoad.h"
#include "loads/managers/BucklingUniformDistributedLoadManager.h"

namespace ZEL::VOM::generated {

class BucklingUniformDistributedLoadTie final
    : public UniformLoadTie<BucklingUniformDistributedLoad, IVOMBucklingUniformDistributedLoadInterface> {
public:
    using UniformLoadTie::UniformLoadTie;
};

PELLMARK_DEFINE_CREATORS(BucklingUniformDistributedLoad)

} // namespace ZEL::VOM::generated
