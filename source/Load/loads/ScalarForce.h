#pragma once

#include "loads/OrientedLoad.h"
#include "loads/upgrades/ScalarLoadUpgrade.h"

namespace ZEL::VOM {

inline constexpr LoadKind scalarForceKind{"ScalarForce", LoadCategory::Other, SetFlag{1}};

class ScalarForce final : public OrientedLoad<scalarForceKind> {
    static inline const Attribute<FloatValue3> direction{u"ForceDirection", SetFlag{2}};
    static inline const Attribute<FloatValue> scaleFactor{u"ForceScaleFactor", SetFlag{3}};

public:
    using OrientedLoad::OrientedLoad;

    void setForceDirection(const FloatValue3& value) { direction.set(*this, value); }
    FloatValue3 getForceDirection() { return direction.get(*this); }
    bool checksetForceDirection() { return direction.isSet(*this); }
    void clearsetForceDirection() { direction.clear(*this); }

    void setForceScaleFactor(FloatValue value) { scaleFactor.set(*this, value); }
    FloatValue getForceScaleFactor() { return scaleFactor.get(*this); }
    bool checksetForceScaleFactor() { return scaleFactor.isSet(*this); }
    void clearsetForceScaleFactor() { scaleFactor.clear(*this); }

    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects) {
        return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(upgradeScalarForce);
    }
};

} // namespace ZEL::VOM
