#include "generated/Creators.h"
#include "generated/ObjectTie.h"
#include "loads/LoadDefinitionSet.h"
#include "loads/managers/LoadDefinitionSetManager.h"

namespace ZEL::VOM::generated {

class LoadDefinitionSetTie final : public ObjectTie<LoadDefinitionSet, IVOMLoadDefinitionSetInterface> {
public:
    using ObjectTie::ObjectTie;
    PELLMARK_FORWARD(createLoadDefinition, 2)
    PELLMARK_FORWARD(getLoadDefinitions, 0)
    PELLMARK_FORWARD(addLoadDefinition, 1)
    PELLMARK_FORWARD(removeLoadDefinition, 1)
    PELLMARK_FORWARD(clearAllLoadDefinitions, 0)
    PELLMARK_FORWARD_ATTRIBUTE(ActiveDefinitionIndex)
    PELLMARK_FORWARD_ATTRIBUTE(LoadType)
};

PELLMARK_DEFINE_CREATORS(LoadDefinitionSet)

} // namespace ZEL::VOM::generated
