#pragma once

#include "framework/objectmodel/VOMDynamicObject.h"

namespace ZEL::VOM {

/// A dynamic object that extends a core object.
class VOM_BASE_API VOMExtendedCoreObject : public VOMDynamicObject {
public:
    VOMExtendedCoreObject(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
                          const DynamicPersistentHandle& persistentObject, ConstructOption option, bool recordsChanges)
        : VOMDynamicObject(access, manager, persistentObject, option, recordsChanges, true) {}

    bool isCoreObject();

    /// An empty handle if the object was stored without a core.
    PersistentHandle getCoreObject();
};

} // namespace ZEL::VOM
