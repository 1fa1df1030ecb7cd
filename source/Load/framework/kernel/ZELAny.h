#pragma once

#include <any>
#include <concepts>
#include <utility>

namespace ZEL {

/// A value of any copyable type, or none.
class ZELAny_22_3 {
public:
    ZELAny_22_3() = default;

    template <class T>
    requires(!std::same_as<T, ZELAny_22_3>) explicit ZELAny_22_3(T value) : value_(std::move(value)) {}

    bool isEmpty() const { return !value_.has_value(); }

    /// The value if it is exactly a `T`, else null.
    template <class T>
    const T* getIf() const {
        return std::any_cast<T>(&value_);
    }

private:
    std::any value_;
};

} // namespace ZEL
