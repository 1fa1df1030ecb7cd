#pragma once

#include "framework/kernel/ZELIServiceInterface.h"
#include "framework/kernel/ZELResult.h"

namespace ZEL::Framework {

class ZELIObjectCleanupInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.ZELIObjectCleanup",
                                                {0x101624d6c4c936a3, 0x873c58c542223e4f}};

    /// Called at shutdown: let go of other objects, so that no cycle of references remains.
    virtual ZELResult_22_3 cleanup() = 0;

protected:
    ~ZELIObjectCleanupInterface() = default;
};

} // namespace ZEL::Framework
