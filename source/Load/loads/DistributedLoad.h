#pragma once

#include "framework/errors/Errors.h"
#include "loads/DistributedFields.h"
#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

/// What the three uniform distributed loads share: a stored type that decides whether they have a direction and a
/// coordinate system. Each kind writes its fields in an order of its own.
template <const LoadKind& Kind, class Type>
class DistributedLoad : public OrientedLoad<Kind> {
public:
    using OrientedLoad<Kind>::OrientedLoad;

    Type getType() { return static_cast<Type>(legalType()); }
    FloatValue3 getDirection() { return Distributed::direction.read(*this); }

    void setCoordinateSystem(const CoordSystemHandle& system) {
        if (legalType() != Distributed::pressure)
            this->coordinateSystem.set(*this, system);
    }

protected:
    std::int64_t legalType() {
        const std::int64_t type = Distributed::type.read(*this);
        if (type < Distributed::pressure || type > Distributed::type3)
            throwUserError(u"Illegal value for " + fromUtf8(Kind.className) + u"Type.");
        return type;
    }

    /// The last steps of setting a type, where the coordinate system has a flag of its own.
    void finishType(const CoordSystemHandle& system) {
        Distributed::groupFlag.turnOn(*this);
        if (system)
            setCoordinateSystem(system);
        else
            this->clearsetCoordinateSystem();
    }
};

} // namespace ZEL::VOM
