#pragma once

#include "loads/attributes/Accessors.h"

namespace ZEL::VOM {

/// A stored value without a set flag of its own.
template <class T>
struct Field {
    UnicodeString key;

    void write(VOMDynamicObject& object, const T& value) const { Accessors{object, key}.write(value); }

    T read(VOMDynamicObject& object) const {
        T value{};
        Accessors{object, key}.read(value);
        return value;
    }

    /// Stores the empty value.
    void reset(VOMDynamicObject& object) const {
        if constexpr (std::is_same_v<T, FloatValue3>)
            object.setFloatValueFixedArrayAttribute(key, nullptr, 3);
        else
            write(object, T{});
    }
};

} // namespace ZEL::VOM
