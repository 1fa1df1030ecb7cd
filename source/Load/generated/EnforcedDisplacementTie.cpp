#include "generated/Creators.h"
#include "generated/EnforcedDisplacementLoadTie.h"
#include "loads/EnforcedDisplacement.h"
#include "loads/managers/EnforcedDisplacementManager.h"

namespace ZEL::VOM::generated {

class EnforcedDisplacementTie final
    : public EnforcedDisplacementLoadTie<EnforcedDisplacement, IVOMEnforcedDisplacementLoadInterface> {
public:
    using EnforcedDisplacementLoadTie::EnforcedDisplacementLoadTie;
};

PELLMARK_DEFINE_CREATORS(EnforcedDisplacement)

} // namespace ZEL::VOM::generated
