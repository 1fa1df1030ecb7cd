/*
 * Works out which components an old scalar load acts on, and hands its description and coordinate
 * system to the new load.
 */
#include "loads/upgrades/ScalarValues.h"

#include <cmath>
#include <limits>

namespace ZEL::VOM {

std::vector<ScalarComponent> ScalarValues::components() const {
    if (!direction)
        return {};
    std::vector<ScalarComponent> present;
    for (std::size_t axis = 0; axis < direction->size(); ++axis) {
        const FloatValue& along = (*direction)[axis];
        const double value = scaleFactor ? along.value * scaleFactor->value : along.value;
        // With `FX` as first component, direction (0, 3, 0) and scale factor 2, only FY remains,
        // with the value 6. Without a scale factor it would be 3.
        if (std::abs(value) > std::numeric_limits<double>::epsilon()) { // False for NaN too.
            const bool scaleHasUnit = scaleFactor && scaleFactor->unitId != 0;
            present.push_back({allComponents[firstComponent + axis], value, scaleHasUnit ? *scaleFactor : along});
        }
    }
    return present;
}

void ScalarValues::passOnTo(IVOMLoadInterface& load) const {
    if (description)
        load.setDescription(*description);
    if (coordinateSystem)
        load.setCoordinateSystem(*coordinateSystem);
}

} // namespace ZEL::VOM
