#pragma once

#include "framework/kernel/ZELTypeCode.h"

#include <array>
#include <cstdint>

namespace ZEL::Util::Units {

/// A number with its unit. The default one, all zero, means that no value was given.
struct FloatValue {
    std::uint16_t unitId = 0;
    std::uint8_t firstQualifier = 0;
    std::uint8_t secondQualifier = 0;
    double value = 0.0;

    /// True for -0.0 without a unit as well, and never for NaN.
    constexpr bool isZero() const { return *this == FloatValue{}; }

    /// Another number in the same unit.
    constexpr FloatValue withValue(double number) const { return {unitId, firstQualifier, secondQualifier, number}; }

    friend constexpr bool operator==(const FloatValue&, const FloatValue&) = default;
};

/// The three components of a direction.
using FloatValue3 = std::array<FloatValue, 3>;

inline ZELTypeCode_22_3 getFloatValueTypeCode() { return typeCodeOfId<0x358aea524af53b4f, 0x97d8c00872628f16>(); }

} // namespace ZEL::Util::Units

namespace ZEL {
using Util::Units::FloatValue;
using Util::Units::FloatValue3;
} // namespace ZEL
