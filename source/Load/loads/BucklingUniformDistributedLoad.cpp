/*
 * Writes type, magnitude, coordinate system and direction of a buckling distributed load as one
 * group under one flag. The setters share writeAllButDirection and then either store or reset the
 * direction; clearset undoes the whole group.
 */
#include "loads/BucklingUniformDistributedLoad.h"

namespace ZEL::VOM {

void BucklingUniformDistributedLoad::setPressure(FloatValue magnitude) {
    writeAllButDirection(Distributed::pressure, magnitude, {});
    // A pressure has no direction, so one left from an earlier directed type is dropped.
    Distributed::direction.reset(*this);
}

void BucklingUniformDistributedLoad::setType2(FloatValue magnitude, const CoordSystemHandle& system,
                                              const FloatValue3& direction) {
    writeAllButDirection(Distributed::type2, magnitude, system);
    Distributed::direction.write(*this, direction);
}

void BucklingUniformDistributedLoad::setType3(FloatValue magnitude, const CoordSystemHandle& system,
                                              const FloatValue3& direction) {
    writeAllButDirection(Distributed::type3, magnitude, system);
    Distributed::direction.write(*this, direction);
}

// Afterwards getType throws, because noType (0) lies outside the legal range 1 to 3.
void BucklingUniformDistributedLoad::clearset() {
    Distributed::type.write(*this, Distributed::noType);
    Distributed::magnitude.reset(*this);
    coordinateSystem.write(*this, {});
    Distributed::direction.reset(*this);
    coordinateSystem.flag.turnOff(*this);
}

// Ignored for a pressure, while a cleared load throws in legalType.
void BucklingUniformDistributedLoad::setCoordinateSystem(const CoordSystemHandle& system) {
    const std::int64_t type = legalType();
    if (type == Distributed::pressure)
        return;
    const FloatValue magnitude = getMagnitude();
    const FloatValue3 direction = getDirection();
    writeAllButDirection(type, magnitude, system);
    Distributed::direction.write(*this, direction);
}

void BucklingUniformDistributedLoad::writeAllButDirection(std::int64_t type, FloatValue magnitude,
                                                          const CoordSystemHandle& system) {
    Distributed::type.write(*this, type);
    // Turned on even for an empty system, since checkset relies on this flag.
    coordinateSystem.flag.turnOn(*this);
    Distributed::magnitude.write(*this, magnitude);
    coordinateSystem.write(*this, system);
}

} // namespace ZEL::VOM
