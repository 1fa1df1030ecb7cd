#include "framework/kernel/StringUtility.h"

#include <array>
#include <charconv>

namespace ZEL {

const StringUtility& StringUtility::baseStringUtilityInstance_22_3() {
    static const StringUtility instance;
    return instance;
}

std::string StringUtility::stringFromUString(const UnicodeString& text, bool utf8) const {
    std::string bytes;
    if (utf8)
        return text.toUTF8String(bytes);
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        bytes += text[i] < 0x80 ? static_cast<char>(text[i]) : '?';
    return bytes;
}

UnicodeString StringUtility::ustringFromInt32(std::int32_t value, bool hexadecimal) const {
    std::array<char, sizeof "-2147483648"> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, hexadecimal ? 16 : 10).ptr;
    return fromUtf8({digits.data(), end});
}

} // namespace ZEL
