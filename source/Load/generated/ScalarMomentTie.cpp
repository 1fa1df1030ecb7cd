/*
 * Binds ScalarMoment to its load interface: LoadTie supplies the shared part, the class forwards a
 * direction and a scale factor, and the creators follow.
 */
#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/ScalarMoment.h"
#include "loads/managers/ScalarMomentManager.h"

namespace ZEL::VOM::generated {

class ScalarMomentTie final : public LoadTie<ScalarMoment, IVOMScalarMomentLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(MomentDirection)
    PELLMARK_FORWARD_ATTRIBUTE(MomentScaleFactor)
};

PELLMARK_DEFINE_CREATORS(ScalarMoment)

} // namespace ZEL::VOM::generated
