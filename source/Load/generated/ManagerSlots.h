#pragma once

#include "framework/objectmodel/ObjectModel.h"
#include "generated/Carrier.h"
#include "generated/Forward.h"

namespace ZEL::VOM::generated {

/// Slots 5 to 17, which every manager has.
template <class Manager, class Interface>
class ManagerSlots : public Carrier<Manager, Interface> {
public:
    PELLMARK_FORWARD(registerExtensionFactory, 3)
    PELLMARK_FORWARD(removeExtensionFactory, 1)
    PELLMARK_FORWARD(getExtensionFactory, 4)
    PELLMARK_FORWARD(getTypeName, 0)
    PELLMARK_FORWARD(getManagerInterfaceName, 0)
    PELLMARK_FORWARD(getObjectInterfaceName, 0)
    PELLMARK_FORWARD(getObjectFactory, 0)
    PELLMARK_FORWARD(createObject, 2)
    PELLMARK_FORWARD(wrapObject, 1)
    PELLMARK_FORWARD(openObject, 2)
    PELLMARK_FORWARD_VALUE(Debug)
    PELLMARK_FORWARD(getUseProxyCache, 0)

protected:
    ~ManagerSlots() = default;
};

} // namespace ZEL::VOM::generated
