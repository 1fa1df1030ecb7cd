/*
 * Binds VariablePressure to its interface on top of LoadTie, forwarding the calls for one
 * magnitude and for a list of regions that can be set whole or changed one region at a time, then
 * defines the creators.
 */
#include "generated/Creators.h"
#include "generated/LoadTie.h"
#include "loads/VariablePressure.h"
#include "loads/managers/VariablePressureManager.h"

namespace ZEL::VOM::generated {

class VariablePressureTie final : public LoadTie<VariablePressure, IVOMVariablePressureInterface> {
public:
    using LoadTie::LoadTie;
    PELLMARK_FORWARD(setMagnitude, 1)
    PELLMARK_FORWARD_FLAG(Magnitude)
    PELLMARK_FORWARD(getMagnitude, 0)
    PELLMARK_FORWARD(setRegions, 1)
    PELLMARK_FORWARD(addRegion, 1)
    PELLMARK_FORWARD(getRegions, 0)
    PELLMARK_FORWARD(removeRegion, 1)
    PELLMARK_FORWARD_FLAG(Regions)
};

PELLMARK_DEFINE_CREATORS(VariablePressure)

} // namespace ZEL::VOM::generated
