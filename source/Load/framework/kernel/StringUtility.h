#pragma once

#include "framework/kernel/Export.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

namespace ZEL {

using icu::UnicodeString;

/// Conversions between the object model's texts and the kernel's byte strings.
class ZEL_KERNEL_API StringUtility {
public:
    static const StringUtility& baseStringUtilityInstance_22_3();

    /// The text in UTF-8, or else in ASCII with "?" for every other character.
    std::string stringFromUString(const UnicodeString& text, bool utf8) const;

    UnicodeString ustringFromInt32(std::int32_t value, bool hexadecimal) const;
};

inline std::string toUtf8(const UnicodeString& text) {
    return StringUtility::baseStringUtilityInstance_22_3().stringFromUString(text, true);
}

inline UnicodeString fromUtf8(const std::string& text) { return UnicodeString::fromUTF8(text); }

} // namespace ZEL
