#pragma once

#include "framework/objectmodel/VOMDynamicObject.h"

namespace ZEL::VOM {

/// The object model's write and read operation for each type of value. The type decides how a value is stored.
struct Accessors {
    VOMDynamicObject& object;
    const UnicodeString& key;

    void write(std::int32_t value) const { object.setInt32Attribute(key, value); }
    void write(std::int64_t value) const { object.setInt64Attribute(key, value); }
    void write(std::uint32_t value) const { object.setUInt32Attribute(key, value); }
    void write(std::uint64_t value) const { object.setUInt64Attribute(key, value); }
    void write(double value) const { object.setReal64Attribute(key, value); }
    void write(const UnicodeString& value) const { object.setUStringAttribute(key, value); }
    void write(FloatValue value) const { object.setFloatValueAttribute(key, value); }
    void write(const FloatValue3& values) const { object.setFloatValueFixedArrayAttribute(key, values.data(), 3); }
    void write(const ArrayPtr1<std::int32_t>& values) const { object.setInt32DynamicArrayAttribute(key, values); }
    void write(const ArrayPtr1<std::int64_t>& values) const { object.setInt64DynamicArrayAttribute(key, values); }
    void write(const ArrayPtr1<double>& values) const { object.setReal64DynamicArrayAttribute(key, values); }
    void write(const FloatValDynamicArray& values) const { object.setFloatValueDynamicArrayAttribute(key, values); }

    void read(std::int32_t& value) const { value = object.getInt32Attribute(key); }
    void read(std::int64_t& value) const { value = object.getInt64Attribute(key); }
    void read(std::uint32_t& value) const { value = object.getUInt32Attribute(key); }
    void read(std::uint64_t& value) const { value = object.getUInt64Attribute(key); }
    void read(double& value) const { value = object.getReal64Attribute(key); }
    void read(UnicodeString& value) const { value = object.getUStringAttribute(key); }
    void read(FloatValue& value) const { value = object.getFloatValueAttribute(key); }
    void read(FloatValue3& values) const { object.getFloatValueFixedArrayAttribute(key, values.data(), 3); }
    void read(ArrayPtr1<std::int32_t>& values) const { values = object.getInt32DynamicArrayAttribute(key); }
    void read(ArrayPtr1<std::int64_t>& values) const { values = object.getInt64DynamicArrayAttribute(key); }
    void read(ArrayPtr1<double>& values) const { values = object.getReal64DynamicArrayAttribute(key); }
    void read(FloatValDynamicArray& values) const { values = object.getFloatValueDynamicArrayAttribute(key); }

    void append(std::int32_t value) const { object.addInt32DynamicArrayAttribute(key, value); }
    void append(std::int64_t value) const { object.addInt64DynamicArrayAttribute(key, value); }
    void append(FloatValue value) const { object.addFloatValueDynamicArrayAttribute(key, value); }
};

} // namespace ZEL::VOM
