/*
 * Declares the buckling distributed load, whose magnitude is stored in the load and set together
 * with its type. One flag, that of the coordinate system, tells whether the group is set, so
 * checkset and clearset cover all of it.
 */
#pragma once

#include "interfaces/IVOMBucklingUniformDistributedLoad.h"
#include "loads/DistributedLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind bucklingUniformDistributedLoadKind{"BucklingUniformDistributedLoad", LoadCategory::Buckling,
                                                             Distributed::coordinateSystemFlag};

/// The flag of the coordinate system stands for all four values here, so it is on even for a pressure.
class BucklingUniformDistributedLoad final
    : public DistributedLoad<bucklingUniformDistributedLoadKind, BucklingUniformDistributedLoadType> {
public:
    using DistributedLoad::DistributedLoad;

    void setPressure(FloatValue magnitude);
    void setType2(FloatValue magnitude, const CoordSystemHandle& system, const FloatValue3& direction);
    void setType3(FloatValue magnitude, const CoordSystemHandle& system, const FloatValue3& direction);
    // True for a pressure too, although that has no coordinate system.
    bool checkset() { return checksetCoordinateSystem(); }
    void clearset();
    FloatValue getMagnitude() { return Distributed::magnitude.read(*this); }
    // Hides the setter of DistributedLoad, and rewrites the group with its present type, magnitude
    // and direction.
    void setCoordinateSystem(const CoordSystemHandle& system);

private:
    void writeAllButDirection(std::int64_t type, FloatValue magnitude, const CoordSystemHandle& system);
};

} // namespace ZEL::VOM
