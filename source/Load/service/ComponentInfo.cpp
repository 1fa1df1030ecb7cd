#include "service/ComponentInfo.h"

#include <array>
#include <string_view>
#include <utility>

namespace ZEL::VOM {
namespace {

// The platform and the build date identify the release to hosts. They are the same wherever and whenever it is built.
constexpr auto componentInfo = std::to_array<std::pair<std::string_view, const char*>>({
    {"VersionNumbers", "9,0,22,3"},
    {"BuildDate", "11/08/2018"},
    {"BuildTime", "11:26:03"},
    {"KernelMajorVersion", "22"},
    {"KernelMinorVersion", "3"},
    {"Platform", "win32"},
    {"Name", componentName},
    {"MajorVersion", componentMajorVersion},
    {"MinorVersion", componentMinorVersion},
    {"BuildNumber", "0"},
    {"?", "BuildDate,BuildTime,KernelMajorVersion,KernelMinorVersion,Platform,Name,MajorVersion,MinorVersion,"
          "BuildNumber"},
});

// Tools find this text in the library file without loading it. As a mere initialiser the optimiser would split it.
// NOLINTNEXTLINE(modernize-avoid-c-arrays)
[[gnu::used]] constexpr char markerText[] =
    "<ZELComponentInfo> DVN Name=ZEL.VOM.Pellmark, Version=9.0, Platform=win32, KernelVersion=22.3, "
    "BuildDate=11/08/2018, BuildTime=11:26:03, BuildNumber=0, <service name=Pellmark/> </ZELComponentInfo>";

const std::string marker = markerText;

} // namespace

std::string getComponentInfo(const std::string& key) {
    for (const auto& [name, value] : componentInfo) {
        if (name == key)
            return value;
    }
    return {};
}

} // namespace ZEL::VOM
