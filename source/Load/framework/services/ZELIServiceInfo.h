#pragma once

#include "framework/kernel/ZELIServiceInterface.h"
#include "framework/kernel/ZELResult.h"

namespace ZEL::Framework {

/// Tells which component and build a binding comes from.
class ZELIServiceInfoInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.ZELIServiceInfo",
                                                {0xae89535be7c13f9e, 0x8bc4dba870482a04}};

    /// The key "?" lists the keys. An unknown key gives the empty text, and success.
    virtual ZELResult_22_3 getBuildInfo(const std::string& key, std::string& value) = 0;
    virtual ZELResult_22_3 getMajorVersion(std::string& value) = 0;
    virtual ZELResult_22_3 getMinorVersion(std::string& value) = 0;
    virtual ZELResult_22_3 getBuildNumber(std::string& value) = 0;
    virtual ZELResult_22_3 getKernelMajorVersion(std::string& value) = 0;
    virtual ZELResult_22_3 getKernelMinorVersion(std::string& value) = 0;
    virtual ZELResult_22_3 getBuildDate(std::string& value) = 0;
    virtual ZELResult_22_3 getBuildTime(std::string& value) = 0;
    virtual ZELResult_22_3 getPlatform(std::string& value) = 0;
    virtual ZELResult_22_3 getComponentName(std::string& value) = 0;

protected:
    ~ZELIServiceInfoInterface() = default;
};

} // namespace ZEL::Framework
