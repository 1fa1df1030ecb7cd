#include "generated/Creators.h"
#include "generated/ForceMomentLoadTie.h"
#include "loads/ForceMoment.h"
#include "loads/managers/ForceMomentManager.h"

namespace ZEL::VOM::generated {

class ForceMomentTie final : public ForceMomentLoadTie<ForceMoment, IVOMForceMomentLoadInterface> {
public:
    using ForceMomentLoadTie::ForceMomentLoadTie;
};

PELLMARK_DEFINE_CREATORS(ForceMoment)

} // namespace ZEL::VOM::generated
