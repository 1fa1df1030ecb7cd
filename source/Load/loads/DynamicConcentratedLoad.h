/*
 * Declares a concentrated load whose six components are given as plain arrays with a scale and a
 * delay. The public methods for a component pick its entry in a static table and pass it to four
 * private helpers, so all components follow the same rules. The flag of an entry, not the presence
 * of a history, tells whether the component is set.
 */
#pragma once

#include "interfaces/IVOMDynamicLoadTimeHistory.h"
#include "loads/ComponentFamily.h"
#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

// Flag 12 belongs to the coordinate system; the time units and the curves take 13 to 19.
inline constexpr LoadKind dynamicConcentratedLoadKind{"DynamicConcentratedLoad", LoadCategory::Other, SetFlag{12}};

/// Each component is a time history that the load creates at the first set and then keeps, cleared or not.
class DynamicConcentratedLoad final : public OrientedLoad<dynamicConcentratedLoadKind> {
    using Values = ArrayPtr1<double>;
    using Curve = Reference<IVOMDynamicLoadTimeHistoryInterface>;

    // One value for the whole load. Setting a curve does not copy it into the history.
    static inline const Attribute<FloatValue> timeUnits{u"TimeUnits", SetFlag{13}};
    // The entries are indexed by Component and must stay in its order: MX is 3, so curves[MX] is
    // the fourth entry, XMoment with flag 17. The table is shared by all loads and holds keys and
    // flags; the values belong to the object passed in.
    static inline const ComponentFamily<Curve> curves{{
        {u"XForce", SetFlag{14}, Watch::No},
        {u"YForce", SetFlag{15}, Watch::No},
        {u"ZForce", SetFlag{16}, Watch::No},
        {u"XMoment", SetFlag{17}, Watch::No},
        {u"YMoment", SetFlag{18}, Watch::No},
        {u"ZMoment", SetFlag{19}, Watch::No},
    }};

public:
    using OrientedLoad::OrientedLoad;

    void setTimeUnits(FloatValue value) { timeUnits.set(*this, value); }
    FloatValue getTimeUnits() { return timeUnits.get(*this); }
    bool checksetTimeUnits() { return timeUnits.isSet(*this); }
    void clearsetTimeUnits();

    // Throws a user error if the arrays differ in size or the times both rise and fall.
    void setXForce(double scale, const Values& times, const Values& loads, double delay) {
        setCurve(curves[FX], scale, times, loads, delay);
    }
    // Overwrites all four outputs, with zeros and empty arrays if no history exists.
    void getXForce(double& scale, Values& times, Values& loads, double& delay) {
        readTimeHistory(curves[FX], scale, times, loads, delay);
    }
    // False after a clear, even though the history is still there.
    bool checksetXForce() { return curves[FX].isSet(*this); }
    void clearsetXForce() { clearCurve(curves[FX]); }

    void setYForce(double scale, const Values& times, const Values& loads, double delay) {
        setCurve(curves[FY], scale, times, loads, delay);
    }
    void getYForce(double& scale, Values& times, Values& loads, double& delay) {
        readTimeHistory(curves[FY], scale, times, loads, delay);
    }
    bool checksetYForce() { return curves[FY].isSet(*this); }
    void clearsetYForce() { clearCurve(curves[FY]); }

    void setZForce(double scale, const Values& times, const Values& loads, double delay) {
        setCurve(curves[FZ], scale, times, loads, delay);
    }
    void getZForce(double& scale, Values& times, Values& loads, double& delay) {
        readTimeHistory(curves[FZ], scale, times, loads, delay);
    }
    bool checksetZForce() { return curves[FZ].isSet(*this); }
    void clearsetZForce() { clearCurve(curves[FZ]); }

    void setXMoment(double scale, const Values& times, const Values& loads, double delay) {
        setCurve(curves[MX], scale, times, loads, delay);
    }
    void getXMoment(double& scale, Values& times, Values& loads, double& delay) {
        readTimeHistory(curves[MX], scale, times, loads, delay);
    }
    bool checksetXMoment() { return curves[MX].isSet(*this); }
    void clearsetXMoment() { clearCurve(curves[MX]); }

    void setYMoment(double scale, const Values& times, const Values& loads, double delay) {
        setCurve(curves[MY], scale, times, loads, delay);
    }
    void getYMoment(double& scale, Values& times, Values& loads, double& delay) {
        readTimeHistory(curves[MY], scale, times, loads, delay);
    }
    bool checksetYMoment() { return curves[MY].isSet(*this); }
    void clearsetYMoment() { clearCurve(curves[MY]); }

    void setZMoment(double scale, const Values& times, const Values& loads, double delay) {
        setCurve(curves[MZ], scale, times, loads, delay);
    }
    void getZMoment(double& scale, Values& times, Values& loads, double& delay) {
        readTimeHistory(curves[MZ], scale, times, loads, delay);
    }
    bool checksetZMoment() { return curves[MZ].isSet(*this); }
    void clearsetZMoment() { clearCurve(curves[MZ]); }

private:
    // The one entry point that turns a curve's flag on, after checking the input and storing it.
    void setCurve(const Curve& curve, double scale, const Values& times, const Values& loads, double delay);
    void clearCurve(const Curve& curve);
    // Does no checks of its own and leaves the flag to setCurve.
    void storeTimeHistory(const Curve& curve, double scale, const Values& times, const Values& loads, double delay);
    void readTimeHistory(const Curve& curve, double& scale, Values& times, Values& loads, double& delay);
};

} // namespace ZEL::VOM
