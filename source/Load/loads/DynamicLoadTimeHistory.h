/*
 * Declares a table of load values over time with a scale, a delay and units, each stored as a
 * field without a flag. DynamicConcentratedLoad fills such tables for its components;
 * DynamicForceMoment refers to ones its caller supplies.
 */
#pragma once

#include "loads/LoadTable.h"

namespace ZEL::VOM {

class DynamicLoadTimeHistory final : public LoadTable {
    // Stored beside the loads and not multiplied into them, so getLoads gives back the values as
    // they were set.
    static inline const Field<double> scaleFactor{u"ScaleFactor"};
    static inline const Field<ArrayPtr1<double>> times{u"Times"};
    static inline const Field<ArrayPtr1<double>> loads{u"Loads"};
    static inline const Field<double> timeDelay{u"TimeDelay"};
    // The units are not among the values DynamicConcentratedLoad writes when it sets or clears a
    // curve.
    static inline const Field<FloatValue> timeUnits{u"TimeUnits"};
    static inline const Field<FloatValue> loadUnits{u"LoadUnits"};

public:
    static constexpr const char* className = "DynamicLoadTimeHistory";

    using LoadTable::LoadTable;

    void setScaleFactor(double value) { scaleFactor.write(*this, value); }
    double getScaleFactor() { return scaleFactor.read(*this); }
    // Order and length are not checked here; DynamicConcentratedLoad checks them before it writes.
    void setTimes(const ArrayPtr1<double>& values) { times.write(*this, values); }
    ArrayPtr1<double> getTimes() { return times.read(*this); }
    void setLoads(const ArrayPtr1<double>& values) { loads.write(*this, values); }
    ArrayPtr1<double> getLoads() { return loads.read(*this); }
    void setTimeDelay(double value) { timeDelay.write(*this, value); }
    double getTimeDelay() { return timeDelay.read(*this); }
    void setTimeUnits(FloatValue value) { timeUnits.write(*this, value); }
    FloatValue getTimeUnits() { return timeUnits.read(*this); }
    void setLoadUnits(FloatValue value) { loadUnits.write(*this, value); }
    FloatValue getLoadUnits() { return loadUnits.read(*this); }
};

} // namespace ZEL::VOM
