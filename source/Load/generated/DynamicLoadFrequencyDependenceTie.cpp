#include "generated/Creators.h"
#include "generated/ObjectTie.h"
#include "loads/DynamicLoadFrequencyDependence.h"
#include "loads/managers/DynamicLoadFrequencyDependenceManager.h"

namespace ZEL::VOM::generated {

class DynamicLoadFrequencyDependenceTie final
    : public ObjectTie<DynamicLoadFrequencyDependence, IVOMDynamicLoadFrequencyDependenceInterface> {
public:
    using ObjectTie::ObjectTie;
    PELLMARK_FORWARD_VALUE(LoadFrequencies)
    PELLMARK_FORWARD_VALUE(LoadAmplitudes)
    PELLMARK_FORWARD_VALUE(PhaseFrequencies)
    PELLMARK_FORWARD_VALUE(PhaseValues)
    PELLMARK_FORWARD_VALUE(FrequencyUnits)
    PELLMARK_FORWARD_VALUE(LoadUnits)
    PELLMARK_FORWARD_VALUE(PhaseUnits)
};

PELLMARK_DEFINE_CREATORS(DynamicLoadFrequencyDependence)

} // namespace ZEL::VOM::generated
