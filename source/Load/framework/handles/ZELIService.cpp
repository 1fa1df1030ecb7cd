#include "framework/handles/ZELIService.h"

#include "framework/kernel/ZELException.h"

#include <array>

namespace ZEL {
namespace {

constexpr std::uint32_t refusalBaseCode = 2010000000;
constexpr std::int32_t statusesPerBridge = 10000;

constexpr std::array knownReasons{"Object does not implement the desired interface.",
                                  "The typecode for the interface could not be loaded",
                                  "Cannot allocate a version 1 proxy.", "Cannot allocate a version 2 proxy."};
constexpr std::array bridges{"CORBA", "C++", "Java", ".NET", "Python"};

/// The entry that is counted `number` from 1, or null.
template <std::size_t Size>
const char* numbered(const std::array<const char*, Size>& texts, std::int32_t number) {
    return number >= 1 && number <= std::ssize(texts) ? texts[static_cast<std::size_t>(number - 1)] : nullptr;
}

std::string describeRefusal(std::int32_t status) {
    if (const char* reason = numbered(knownReasons, status))
        return std::string(" failed. ") + reason;
    if (const char* bridge = numbered(bridges, status / statusesPerBridge))
        return std::string(" failed. Internal ") + bridge + " bridge error=" + std::to_string(status);
    return " failed (error=" + std::to_string(status) + ")";
}

} // namespace

void ZELIService::narrow(ZELIServiceInterface* raw, bool /*throwOnFailure*/) { hold(raw); }

void ZELIService::throwRefusal(const std::string& interfaceName, std::int32_t status) {
    // Added unsigned, so that a large status wraps around.
    const auto code = static_cast<std::int32_t>(refusalBaseCode + static_cast<std::uint32_t>(status));
    throwSystemException(code, "Cast from interface ZEL.ZELIService to " + interfaceName + describeRefusal(status));
}

} // namespace ZEL
