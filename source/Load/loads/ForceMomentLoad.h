#pragma once

#include "loads/ComponentFamily.h"
#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

/// What `ForceMoment` and its buckling twin share: everything but their kind.
template <const LoadKind& Kind>
class ForceMomentLoad : public OrientedLoad<Kind> {
    static inline const ComponentFamily<Attribute<FloatValue>> components{{
        {u"ForceX", SetFlag{2}},
        {u"ForceY", SetFlag{3}},
        {u"ForceZ", SetFlag{4}},
        {u"MomentX", SetFlag{6}},
        {u"MomentY", SetFlag{7}},
        {u"MomentZ", SetFlag{8}},
    }};

public:
    using OrientedLoad<Kind>::OrientedLoad;

    void setForceX(FloatValue value) { components[FX].set(*this, value); }
    FloatValue getForceX() { return components[FX].get(*this); }
    bool checksetForceX() { return components[FX].isSet(*this); }
    void clearsetForceX() { components[FX].clear(*this); }

    void setForceY(FloatValue value) { components[FY].set(*this, value); }
    FloatValue getForceY() { return components[FY].get(*this); }
    bool checksetForceY() { return components[FY].isSet(*this); }
    void clearsetForceY() { components[FY].clear(*this); }

    void setForceZ(FloatValue value) { components[FZ].set(*this, value); }
    FloatValue getForceZ() { return components[FZ].get(*this); }
    bool checksetForceZ() { return components[FZ].isSet(*this); }
    void clearsetForceZ() { components[FZ].clear(*this); }

    void setMomentX(FloatValue value) { components[MX].set(*this, value); }
    FloatValue getMomentX() { return components[MX].get(*this); }
    bool checksetMomentX() { return components[MX].isSet(*this); }
    void clearsetMomentX() { components[MX].clear(*this); }

    void setMomentY(FloatValue value) { components[MY].set(*this, value); }
    FloatValue getMomentY() { return components[MY].get(*this); }
    bool checksetMomentY() { return components[MY].isSet(*this); }
    void clearsetMomentY() { components[MY].clear(*this); }

    void setMomentZ(FloatValue value) { components[MZ].set(*this, value); }
    FloatValue getMomentZ() { return components[MZ].get(*this); }
    bool checksetMomentZ() { return components[MZ].isSet(*this); }
    void clearsetMomentZ() { components[MZ].clear(*this); }
};

} // namespace ZEL::VOM
