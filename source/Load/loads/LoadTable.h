#pragma once

#include "loads/attributes/Field.h"

namespace ZEL::VOM {

/// The base of the tables that dynamic loads refer to: plain values, without a core object or set flags.
class LoadTable : public VOMDynamicObject {
public:
    LoadTable(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
              const DynamicPersistentHandle& persistentObject, ConstructOption option)
        : VOMDynamicObject(access, manager, persistentObject, option, true, false) {}
};

} // namespace ZEL::VOM
