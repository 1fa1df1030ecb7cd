#include "generated/Creators.h"
#include "generated/ForceMomentLoadTie.h"
#include "loads/BucklingForceMoment.h"
#include "loads/managers/BucklingForceMomentManager.h"

namespace ZEL::VOM::generated {

class BucklingForceMomentTie final
    : public ForceMomentLoadTie<BucklingForceMoment, IVOMBucklingForceMomentLoadInterface> {
public:
    using ForceMomentLoadTie::ForceMomentLoadTie;
};

PELLMARK_DEFINE_CREATORS(BucklingForceMoment)

} // namespace ZEL::VOM::generated
