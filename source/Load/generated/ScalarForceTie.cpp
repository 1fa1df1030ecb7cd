/*
 * Binds ScalarForce to its load interface: LoadTie supplies the shared part, the class forwards
 * two attributes, and the creators are defined last.
 */
#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/ScalarForce.h"
#include "loads/managers/ScalarForceManager.h"

namespace ZEL::VOM::generated {

class ScalarForceTie final : public LoadTie<ScalarForce, IVOMScalarForceLoadInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD_ATTRIBUTE(ForceDirection)
    PELLMARK_FORWARD_ATTRIBUTE(ForceScaleFactor)
};

PELLMARK_DEFINE_CREATORS(ScalarForce)

} // namespace ZEL::VOM::generated
