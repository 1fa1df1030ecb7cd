#pragma once

#include "interfaces/IVOMLoad.h"
#include "loads/ComponentFamily.h"

#include <optional>
#include <vector>

namespace ZEL::VOM {

/// One component of a scalar load that is not negligible.
struct ScalarComponent {
    Component component;
    double value;    ///< The direction component times the scale factor.
    FloatValue unit; ///< The scale factor if that has a unit, else the direction component; whole, with its number.
};

/// What an old scalar load holds. A value whose set flag was off is absent.
struct ScalarValues {
    Component firstComponent; ///< `FX` for a force, `MX` for a moment.
    std::optional<UnicodeString> description = {};
    std::optional<CoordSystemHandle> coordinateSystem = {};
    std::optional<FloatValue3> direction = {};
    std::optional<FloatValue> scaleFactor = {};

    /// In the order x, y, z.
    std::vector<ScalarComponent> components() const;

    /// Gives the new load the description and the coordinate system.
    void passOnTo(IVOMLoadInterface& load) const;
};

} // namespace ZEL::VOM
