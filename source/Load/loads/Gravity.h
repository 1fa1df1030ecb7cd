#pragma once

#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind gravityKind{"Gravity", LoadCategory::Static, SetFlag{1}};

class Gravity final : public OrientedLoad<gravityKind> {
    static inline const Attribute<FloatValue3> direction{u"GravityDirection", SetFlag{2}};
    static inline const Attribute<FloatValue> scaleFactor{u"GravityScaleFactor", SetFlag{3}};

public:
    using OrientedLoad::OrientedLoad;

    void setGravityDirection(const FloatValue3& value) { direction.set(*this, value); }
    FloatValue3 getGravityDirection() { return direction.get(*this); }
    bool checksetGravityDirection() { return direction.isSet(*this); }
    void clearsetGravityDirection() { direction.clear(*this); }

    void setGravityScaleFactor(FloatValue value) { scaleFactor.set(*this, value); }
    FloatValue getGravityScaleFactor() { return scaleFactor.get(*this); }
    bool checksetGravityScaleFactor() { return scaleFactor.isSet(*this); }
    void clearsetGravityScaleFactor() { scaleFactor.clear(*this); }
};

} // namespace ZEL::VOM
