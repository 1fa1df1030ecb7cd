#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/DummyLoad.h"
#include "loads/managers/DummyLoadManager.h"

namespace ZEL::VOM::generated {

class DummyLoadTie final : public LoadTie<DummyLoad, IVOMDummyLoadInterface> {
public:
    using LoadTie::LoadTie;
};

PELLMARK_DEFINE_CREATORS(DummyLoad)

} // namespace ZEL::VOM::generated
