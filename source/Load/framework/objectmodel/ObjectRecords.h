#pragma once

#include "framework/containers/ZELSequence.h"
#include "framework/kernel/StringUtility.h"
#include "framework/kernel/ZELAny.h"

#include <map>

namespace ZEL {

/// Tells one stored object from every other, across hosts.
struct GUIDDATA {
    std::uint64_t store = 0;
    std::uint64_t object = 0;

    friend auto operator<=>(const GUIDDATA&, const GUIDDATA&) = default; // NOLINT(modernize-use-nullptr)
};

using GUIDSequence = ZELSequence<GUIDDATA>;

/// How an object is drawn. A value counts only while its flag is on.
struct DisplayAttributes {
    std::uint32_t color = 0;
    std::uint8_t visibility = 0;
    std::uint8_t renderStyle = 0;
    std::uint8_t transparency = 0;
    bool colorSet = false;
    bool visibilitySet = false;
    bool renderStyleSet = false;
    bool transparencySet = false;

    friend bool operator==(const DisplayAttributes&, const DisplayAttributes&) = default;
};

/// What clients attach to an object, apart from its attributes.
struct Annotations {
    std::map<UnicodeString, ZELAny_22_3> tags;
    DisplayAttributes display;
};

/// The group under which an application lists a type.
enum class VOMObjectTypeGroups : std::int32_t { None = 0, Loads = 12 };

} // namespace ZEL
