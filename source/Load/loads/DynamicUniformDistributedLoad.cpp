/*
 * Sets and clears the type, direction and coordinate system of a dynamic distributed load, with a
 * group flag apart from that of the coordinate system.
 */
#include "loads/DynamicUniformDistributedLoad.h"

namespace ZEL::VOM {

void DynamicUniformDistributedLoad::setPressure() {
    Distributed::type.write(*this, Distributed::pressure);
    Distributed::direction.reset(*this);
    // The empty handle makes finishType clear a system left from a directed type.
    finishType({});
}

void DynamicUniformDistributedLoad::setType2(const CoordSystemHandle& system, const FloatValue3& direction) {
    // Must precede finishType, which ignores the system while the stored type is still a pressure.
    Distributed::type.write(*this, Distributed::type2);
    Distributed::direction.write(*this, direction);
    finishType(system);
}

void DynamicUniformDistributedLoad::setType3(const CoordSystemHandle& system, const FloatValue3& direction) {
    Distributed::type.write(*this, Distributed::type3);
    Distributed::direction.write(*this, direction);
    finishType(system);
}

void DynamicUniformDistributedLoad::clearset() {
    Distributed::type.write(*this, Distributed::noType);
    clearsetCoordinateSystem();
    Distributed::direction.reset(*this);
    Distributed::groupFlag.turnOff(*this);
}

} // namespace ZEL::VOM
