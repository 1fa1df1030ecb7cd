#include "loads/UniformDistributedLoad.h"

namespace ZEL::VOM {

void UniformDistributedLoad::setPressure(FloatValue magnitude) {
    Distributed::type.write(*this, Distributed::pressure);
    Distributed::magnitude.write(*this, magnitude);
    Distributed::direction.reset(*this);
    finishType({});
}

void UniformDistributedLoad::setType2(FloatValue magnitude, const CoordSystemHandle& system,
                                      const FloatValue3& direction) {
    Distributed::type.write(*this, Distributed::type2);
    Distributed::magnitude.write(*this, magnitude);
    Distributed::direction.write(*this, direction);
    finishType(system);
}

void UniformDistributedLoad::setType3(FloatValue magnitude, const CoordSystemHandle& system,
                                      const FloatValue3& direction) {
    Distributed::type.write(*this, Distributed::type3);
    Distributed::direction.write(*this, direction);
    Distributed::magnitude.write(*this, magnitude);
    finishType(system);
}

void UniformDistributedLoad::clearset() {
    Distributed::type.write(*this, Distributed::noType);
    Distributed::magnitude.reset(*this);
    Distributed::direction.reset(*this);
    Distributed::groupFlag.turnOff(*this);
    clearsetCoordinateSystem();
}

} // namespace ZEL::VOM
