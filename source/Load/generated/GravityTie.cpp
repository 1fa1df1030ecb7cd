#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/Gravity.h"
#include "loads/managers/GravityManager.h"

namespace ZEL::VOM::generated {

class GravityTie final : public LoadTie<Gravity, IVOMGravityLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(GravityDirection)
    PELLMARK_FORWARD_ATTRIBUTE(GravityScaleFactor)
};

PELLMARK_DEFINE_CREATORS(Gravity)

} // namespace ZEL::VOM::generated
