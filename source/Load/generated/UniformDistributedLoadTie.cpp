/*
 * Binds UniformDistributedLoad to its interface: the forwarding comes from UniformLoadTie, so the
 * class adds only the inherited constructors, and the creators follow.
 */
#include "generated/Creators.h"
#include "generated/UniformLoadTie.h"
#include "loads/UniformDistributedLoad.h"
#include "loads/managers/UniformDistributedLoadManager.h"

namespace ZEL::VOM::generated {

class UniformDistributedLoadTie final
    : public UniformLoadTie<UniformDistributedLoad, IVOMUniformDistributedLoadInterface> {
public:
    using UniformLoadTie::UniformLoadTie;
};

PELLMARK_DEFINE_CREATORS(UniformDistributedLoad)

} // namespace ZEL::VOM::generated
