#include "generated/Creators.h"
#include "generated/ObjectTie.h"
#include "loads/DynamicLoadTimeHistory.h"
#include "loads/managers/DynamicLoadTimeHistoryManager.h"

namespace ZEL::VOM::generated {

class DynamicLoadTimeHistoryTie final : public ObjectTie<DynamicLoadTimeHistory, IVOMDynamicLoadTimeHistoryInterface> {
public:
    using ObjectTie::ObjectTie;
    PELLMARK_FORWARD_VALUE(ScaleFactor)
    PELLMARK_FORWARD_VALUE(Times)
    PELLMARK_FORWARD_VALUE(Loads)
    PELLMARK_FORWARD_VALUE(TimeDelay)
    PELLMARK_FORWARD_VALUE(TimeUnits)
    PELLMARK_FORWARD_VALUE(LoadUnits)
};

PELLMARK_DEFINE_CREATORS(DynamicLoadTimeHistory)

} // namespace ZEL::VOM::generated
