#pragma once

#include "loads/attributes/Field.h"
#include "loads/attributes/SetFlag.h"

namespace ZEL::VOM {

/// A stored value with its set flag. The value is always written first, so a failed write leaves the flag alone.
template <class T>
struct Attribute {
    Attribute(const char16_t* key, SetFlag setFlag) : field{key}, flag(setFlag) {}

    void set(VOMDynamicObject& object, const T& value) const {
        field.write(object, value);
        flag.turnOn(object);
    }

    T get(VOMDynamicObject& object) const { return field.read(object); }
    bool isSet(VOMDynamicObject& object) const { return flag.isOn(object); }

    void clear(VOMDynamicObject& object) const {
        field.reset(object);
        flag.turnOff(object);
    }

    /// For arrays.
    template <std::same_as<T> Array = T>
    void append(VOMDynamicObject& object, typename Array::value_type element) const {
        Accessors{object, field.key}.append(element);
        flag.turnOn(object);
    }

    Field<T> field;
    SetFlag flag;
};

} // namespace ZEL::VOM
