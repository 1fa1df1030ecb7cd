/*
 * Stores each force or moment component as a separate time history object that the load refers to.
 * Setting a curve checks the input, creates the history if there is none, fills it and then turns
 * on the component's flag. Clearing empties the history but keeps the reference, so the next set
 * fills the same object again.
 */
#include "loads/DynamicConcentratedLoad.h"

#include "framework/errors/Errors.h"
#include "interfaces/TypeNames.h"

#include <algorithm>
#include <functional>

namespace ZEL::VOM {

namespace {

// The component is the key of the curve, so XForce gives "Error in call to setXForce." before the
// reason.
[[noreturn]] void failToSet(const UnicodeString& component, const UnicodeString& reason) {
    throwUserError(u"Error in call to set" + component + u". " + reason);
}

UnicodeString countOf(const ArrayPtr1<double>& values) {
    return StringUtility::baseStringUtilityInstance_22_3().ustringFromInt32(static_cast<std::int32_t>(values.size()),
                                                                            false);
}

/// Falling times pass as well as rising ones, and a NaN is never a step in either direction.
bool risesAndFalls(const ArrayPtr1<double>& times) {
    // Times 0, 1, 1, 2 pass and so do 2, 1, 0, but 0, 2, 1 has a step each way and fails. Fewer
    // than two times have no steps and pass.
    return std::ranges::adjacent_find(times, std::greater()) != times.end() &&
           std::ranges::adjacent_find(times, std::less()) != times.end();
}

void fill(const TimeHistoryHandle& history, double scale, const ArrayPtr1<double>& times,
          const ArrayPtr1<double>& loads, double delay) {
    history->setScaleFactor(scale);
    history->setTimes(times);
    history->setLoads(loads);
    history->setTimeDelay(delay);
}

} // namespace

void DynamicConcentratedLoad::clearsetTimeUnits() {
    timeUnits.flag.turnOff(*this);
    if (!timeUnits.get(*this).isZero())
        timeUnits.field.reset(*this);
}

void DynamicConcentratedLoad::setCurve(const Curve& curve, double scale, const Values& times, const Values& loads,
                                       double delay) {
    // Both checks come before any write, so rejected input leaves the stored curve and its flag as
    // they were.
    if (times.size() != loads.size()) {
        failToSet(curve.key, u"The sizes of the inputs do not match:\n   Number of time values   = " + countOf(times) +
                                 u"\n   Number of load values   = " + countOf(loads));
    }
    if (risesAndFalls(times))
        failToSet(curve.key, u"The input times are not in sorted order.");
    storeTimeHistory(curve, scale, times, loads, delay);
    curve.flag.turnOn(*this);
}

void DynamicConcentratedLoad::clearCurve(const Curve& curve) {
    // Without a history there is nothing to empty, and the flag is left alone.
    if (const TimeHistoryHandle history = curve.get(*this)) {
        fill(history, 0.0, {}, {}, 0.0);
        curve.flag.turnOff(*this);
    }
}

void DynamicConcentratedLoad::storeTimeHistory(const Curve& curve, double scale, const Values& times,
                                               const Values& loads, double delay) {
    TimeHistoryHandle history = curve.get(*this);
    if (!history) {
        const auto model = getModel();
        history = getObjectFactory()->createTypedObject(TypeNames::dynamicLoadTimeHistory, {}, model);
        // Throwing here keeps setCurve from turning the flag on for a curve that has no history.
        if (!history)
            failToSet(curve.key, u"No time history could be created.");
        curve.write(*this, history);
    }
    fill(history, scale, times, loads, delay);
}

void DynamicConcentratedLoad::readTimeHistory(const Curve& curve, double& scale, Values& times, Values& loads,
                                              double& delay) {
    const TimeHistoryHandle history = curve.get(*this);
    // A missing history reads as zeros and empty arrays, the same values that clearCurve leaves in
    // an existing one.
    scale = history ? history->getScaleFactor() : 0.0;
    times = history ? history->getTimes() : Values();
    loads = history ? history->getLoads() : Values();
    delay = history ? history->getTimeDelay() : 0.0;
}

} // namespace ZEL::VOM
