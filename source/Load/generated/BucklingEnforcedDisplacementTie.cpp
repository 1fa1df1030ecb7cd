#include "generated/Creators.h"
#include "generated/EnforcedDisplacementLoadTie.h"
#include "loads/BucklingEnforcedDisplacement.h"
#include "loads/managers/BucklingEnforcedDisplacementManager.h"

namespace ZEL::VOM::generated {

class BucklingEnforcedDisplacementTie final
    : public EnforcedDisplacementLoadTie<BucklingEnforcedDisplacement, IVOMBucklingEnforcedDisplacementLoadInterface> {
public:
    using EnforcedDisplacementLoadTie::EnforcedDisplacementLoadTie;
};

PELLMARK_DEFINE_CREATORS(BucklingEnforcedDisplacement)

} // namespace ZEL::VOM::generated
