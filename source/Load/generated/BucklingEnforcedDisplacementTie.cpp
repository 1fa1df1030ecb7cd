#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/BucklingEnforcedDisplacement.h"
#include "loads/managers/BucklingEnforcedDisplacementManager.h"

namespace ZEL::VOM::generated {

class BucklingEnforcedDisplacementTie final
    : public LoadTie<BucklingEnforcedDisplacement, IVOMBucklingEnforcedDisplacementLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(Components)
    PELLMARK_FORWARD_ATTRIBUTE(DisplacementValues)
    PELLMARK_FORWARD_RECORD(EnforcedDisplacements, 2)
    PELLMARK_FORWARD(addEnforcedDisplacement, 2)
};

PELLMARK_DEFINE_CREATORS(BucklingEnforcedDisplacement)

} // namespace ZEL::VOM::generated
