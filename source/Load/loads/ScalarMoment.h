#pragma once

#include "loads/OrientedLoad.h"
#include "loads/upgrades/ScalarLoadUpgrade.h"

namespace ZEL::VOM {

inline constexpr LoadKind scalarMomentKind{"ScalarMoment", LoadCategory::Other, SetFlag{1}};

class ScalarMoment final : public OrientedLoad<scalarMomentKind> {
    static inline const Attribute<FloatValue3> direction{u"MomentDirection", SetFlag{2}};
    static inline const Attribute<FloatValue> scaleFactor{u"MomentScaleFactor", SetFlag{3}};

public:
    using OrientedLoad::OrientedLoad;

    void setMomentDirection(const FloatValue3& value) { direction.set(*this, value); }
    FloatValue3 getMomentDirection() { return direction.get(*this); }
    bool checksetMomentDirection() { return direction.isSet(*this); }
    void clearsetMomentDirection() { direction.clear(*this); }

    void setMomentScaleFactor(FloatValue value) { scaleFactor.set(*this, value); }
    FloatValue getMomentScaleFactor() { return scaleFactor.get(*this); }
    bool checksetMomentScaleFactor() { return scaleFactor.isSet(*this); }
    void clearsetMomentScaleFactor() { scaleFactor.clear(*this); }

    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects) {
        return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(upgradeScalarMoment);
    }
};

} // namespace ZEL::VOM
