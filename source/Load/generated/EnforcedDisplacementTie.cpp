#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/EnforcedDisplacement.h"
#include "loads/managers/EnforcedDisplacementManager.h"

namespace ZEL::VOM::generated {

class EnforcedDisplacementTie final : public LoadTie<EnforcedDisplacement, IVOMEnforcedDisplacementLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(Components)
    PELLMARK_FORWARD_ATTRIBUTE(DisplacementValues)
    PELLMARK_FORWARD_RECORD(EnforcedDisplacements, 2)
    PELLMARK_FORWARD(addEnforcedDisplacement, 2)
};

PELLMARK_DEFINE_CREATORS(EnforcedDisplacement)

} // namespace ZEL::VOM::generated
