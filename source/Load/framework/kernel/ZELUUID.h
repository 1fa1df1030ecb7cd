#pragma once

#include <compare>
#include <cstdint>

namespace ZEL {

/// The 128-bit id of an interface or a type.
struct ZELUUID {
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    friend constexpr auto operator<=>(const ZELUUID&, const ZELUUID&) = default; // NOLINT(modernize-use-nullptr)
};

/// How an interface is known: by its text in messages, by its id in queries.
struct ZELInterfaceId {
    const char* text;
    ZELUUID uuid;
};

} // namespace ZEL
