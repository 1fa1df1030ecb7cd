/*
 * Answers questions about the component's build with strings looked up by key. Each named getter
 * passes a fixed key to getBuildInfo, the one place that calls getComponentInfo, so a change there
 * reaches them all.
 */
#pragma once

#include "framework/services/ZELIServiceInfo.h"
#include "service/ComponentInfo.h"

namespace ZEL::VOM::generated {

/// The build information, which is the same in every binding.
class ServiceInfo : public Framework::ZELIServiceInfoInterface {
public:
    ZELResult_22_3 getBuildInfo(const std::string& key, std::string& value) override {
        value = getComponentInfo(key);
        // The result is the same default value for any key; what an unknown key puts in the string
        // is up to getComponentInfo.
        return {};
    }

    ZELResult_22_3 getMajorVersion(std::string& out) override { return getBuildInfo("MajorVersion", out); }
    ZELResult_22_3 getMinorVersion(std::string& out) override { return getBuildInfo("MinorVersion", out); }
    ZELResult_22_3 getBuildNumber(std::string& out) override { return getBuildInfo("BuildNumber", out); }
    ZELResult_22_3 getKernelMajorVersion(std::string& out) override { return getBuildInfo("KernelMajorVersion", out); }
    ZELResult_22_3 getKernelMinorVersion(std::string& out) override { return getBuildInfo("KernelMinorVersion", out); }
    ZELResult_22_3 getBuildDate(std::string& out) override { return getBuildInfo("BuildDate", out); }
    ZELResult_22_3 getBuildTime(std::string& out) override { return getBuildInfo("BuildTime", out); }
    ZELResult_22_3 getPlatform(std::string& out) override { return getBuildInfo("Platform", out); }
    // The key is "Name", not "ComponentName", so it cannot be derived from the method's name as
    // the others can.
    ZELResult_22_3 getComponentName(std::string& out) override { return getBuildInfo("Name", out); }

protected:
    ~ServiceInfo() = default;
};

} // namespace ZEL::VOM::generated
