#pragma once

#include "framework/objectmodel/Handles.h"

#include <span>
#include <string>

namespace ZEL::Host {

using VOM::AttributeValue;

class ObjectStore;
class StoredObject;

struct StoredFixedArray {
    std::vector<FloatValue> values;
};

/// An attribute value as the store keeps it: it shares nothing with a caller, and owns no object it refers to.
/// The types stand in the order of `AttributeValue`, so equal indices mean the same stored type.
using StoredValue =
    std::variant<std::monostate, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, double, std::u16string,
                 FloatValue, StoredFixedArray, std::vector<std::int32_t>, std::vector<std::int64_t>,
                 std::vector<double>, std::vector<FloatValue>, StoredObject*, std::vector<StoredObject*>>;
static_assert(std::variant_size_v<StoredValue> == std::variant_size_v<AttributeValue>);

/// Fails for a reference to anything but a living object of `store`.
ZELResult_22_3 copyIn(const AttributeValue& value, const ObjectStore& store, StoredValue& stored);
AttributeValue copyOut(const StoredValue& stored);

/// The entries of a reference or a reference array, empty ones included; none for other values.
std::span<StoredObject*> targetsOf(StoredValue& stored);

inline std::u16string_view viewOf(const UnicodeString& text) {
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

inline UnicodeString textOf(std::u16string_view text) { return {text.data(), static_cast<std::int32_t>(text.size())}; }

} // namespace ZEL::Host
