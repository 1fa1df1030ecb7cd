#pragma once

#include "framework/containers/FloatValue.h"
#include "framework/handles/ZELSmartPointer.h"
#include "framework/objectmodel/ZELIUnits.h"

namespace ZEL::Host {

/// The units that this host knows. The numbers are their unit ids; 0 means no unit.
enum class Unit : std::uint16_t {
    None,
    Metre,
    Second,
    Hertz,
    Radian,
    Newton,
    NewtonMetre,
    Pascal,
    MetrePerSecond,
    MetrePerSecondSquared
};

constexpr FloatValue valueIn(Unit unit, double value) { return {static_cast<std::uint16_t>(unit), 0, 0, value}; }

ZELSmartPointer<Util::Units::ZELIUnitsInterface> makeUnitsService();

} // namespace ZEL::Host
