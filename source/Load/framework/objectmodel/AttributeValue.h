#pragma once

#include "framework/containers/ArrayPtr1.h"
#include "framework/kernel/StringUtility.h"

#include <variant>
#include <vector>

namespace ZEL::PersistenceFW::CAEData {

class IPersistentObjectInterface;

using PersistentHandle = ZELSmartPointer<IPersistentObjectInterface>;
using IPODynamicArray = ArrayPtr1<PersistentHandle>;
using FloatValueFixedArray = std::vector<FloatValue>;

/// The value of an attribute on its way to or from a persistent object: nothing, or one of the stored types.
using AttributeValue =
    std::variant<std::monostate, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, double, UnicodeString,
                 FloatValue, FloatValueFixedArray, ArrayPtr1<std::int32_t>, ArrayPtr1<std::int64_t>, ArrayPtr1<double>,
                 FloatValDynamicArray, PersistentHandle, IPODynamicArray>;

/// The names of the stored types, by index in `AttributeValue`.
inline constexpr std::array attributeTypeNames{"nothing",          "Int32",       "Int64",
                                               "UInt32",           "UInt64",      "Real64",
                                               "UnicodeString",    "FloatValue",  "FloatValue fixed array",
                                               "Int32 array",      "Int64 array", "Real64 array",
                                               "FloatValue array", "reference",   "reference array"};
static_assert(attributeTypeNames.size() == std::variant_size_v<AttributeValue>);

/// Goes with every write of a reference.
struct ReferenceTracking {
    /// Whether the owner is to be told when the target is deleted. False keeps an earlier wish for the same target.
    bool notify = false;

    /// The number by which the owner's `updateReference` then knows the attribute.
    std::uint64_t index = 0;
};

} // namespace ZEL::PersistenceFW::CAEData
