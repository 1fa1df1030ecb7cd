#pragma once

#include "framework/containers/ZELSequence.h"
#include "framework/kernel/ZELIServiceInterface.h"

namespace ZEL::Framework::Scripting {

/// Hands the scripting layer the types that a component's interfaces use.
class ZELITypeProviderInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.Scripting.ZELITypeProvider",
                                                {0x483bee7ad9913217, 0x9d654bdc4d7dfae8}};

    virtual void getTypes(ZELSequence<ZELTypeCode_22_3>& types) = 0;

protected:
    ~ZELITypeProviderInterface() = default;
};

} // namespace ZEL::Framework::Scripting
