/*
 * Checks the six force and moment curves of a dynamic concentrated load, each kept in a time
 * history object that the load refers to. A table of member pointers lets the same steps run for
 * each component. The tests follow a curve from its first set, which creates the history, through
 * clearing and reuse, and then cover refused input and failed creation. The time units are checked
 * last, as a value of the load itself.
 */
#include "support/Client.h"

#include <cmath>

namespace ZEL::Tests {
namespace {

using I = IVOMDynamicConcentratedLoadInterface;
using Values = ArrayPtr1<double>;

// The pointer types are taken from the X force, so the table compiles only while the other five
// components have the same signatures.
struct Component {
    std::string key;
    int flag;
    decltype(&I::setXForce) set;
    decltype(&I::getXForce) get;
    decltype(&I::checksetXForce) checkset;
    decltype(&I::clearsetXForce) clearset;
};

// The key is also the end of the setter's name in error texts, so "YForce" must lead to
// "setYForce". The flags run from 14 to 19.
const std::vector<Component> components{
    {"XForce", 14, &I::setXForce, &I::getXForce, &I::checksetXForce, &I::clearsetXForce},
    {"YForce", 15, &I::setYForce, &I::getYForce, &I::checksetYForce, &I::clearsetYForce},
    {"ZForce", 16, &I::setZForce, &I::getZForce, &I::checksetZForce, &I::clearsetZForce},
    {"XMoment", 17, &I::setXMoment, &I::getXMoment, &I::checksetXMoment, &I::clearsetXMoment},
    {"YMoment", 18, &I::setYMoment, &I::getYMoment, &I::checksetYMoment, &I::clearsetYMoment},
    {"ZMoment", 19, &I::setZMoment, &I::getZMoment, &I::checksetZMoment, &I::clearsetZMoment},
};

class DynamicConcentratedLoadTest : public ClientTest {
protected:
    /// The scale factor, the times, the loads and the delay, one after the other.
    std::vector<double> curveOf(const Component& component) {
        // The outputs start at 9 so that a getter which leaves one untouched is caught. An empty
        // curve must come back as 0, 0: a scale and a delay with nothing between them.
        double scale = 9;
        double delay = 9;
        Values times{9};
        Values loads{9};
        (load.*component.get)(scale, times, loads, delay);
        std::vector<double> curve{scale};
        curve.insert(curve.end(), times.begin(), times.end());
        curve.insert(curve.end(), loads.begin(), loads.end());
        curve.push_back(delay);
        return curve;
    }

    const ZELSmartPointer<I> handle = create(TypeNames::dynamicConcentratedLoad);
    // Declared after the handle, because members are initialised in order of declaration and this
    // one dereferences it.
    I& load = *handle;
};

TEST_F(DynamicConcentratedLoadTest, EachComponentCreatesOneTimeHistoryAndKeepsIt) {
    for (const Component& component : components) {
        SCOPED_TRACE(component.key);
        const auto valuesThenFlag = [&](const char* state) {
            return Lines{"writeAttribute ScaleFactor Real64", "writeAttribute Times Real64 array",
                         "writeAttribute Loads Real64 array", "writeAttribute TimeDelay Real64",
                         "writeSetFlag " + std::to_string(component.flag) + state};
        };
        // Clearing a component that was never set must not create a history just to empty it.
        EXPECT_THAT(writes([&] { (load.*component.clearset)(); }), IsEmpty());
        EXPECT_THAT(curveOf(component), ElementsAre(0, 0));

        Lines first = valuesThenFlag(" on");
        // On the first set alone, the reference to the new history is written ahead of its values.
        first.insert(first.begin(), "writeAttribute " + component.key + " reference silent 0");
        EXPECT_EQ(writes([&] { (load.*component.set)(1, {2, 3}, {4, 5}, 6); }), first);
        EXPECT_THAT(curveOf(component), ElementsAre(1, 2, 3, 4, 5, 6));
        EXPECT_TRUE((load.*component.checkset)());

        // Clearing keeps the reference: it empties the existing history and turns the flag off.
        EXPECT_EQ(writes([&] { (load.*component.clearset)(); }), valuesThenFlag(" off"));
        EXPECT_THAT(curveOf(component), ElementsAre(0, 0));
        EXPECT_FALSE((load.*component.checkset)());

        // No reference line this time, which shows that the history is reused. Empty arrays are
        // valid input.
        EXPECT_EQ(writes([&] { (load.*component.set)(1, {}, {}, 0); }), valuesThenFlag(" on"));
        (load.*component.clearset)();
    }
    // Two sets per component still leave six histories, not twelve.
    EXPECT_EQ(std::ranges::count(childrenOf(model), "Load::DynamicLoadTimeHistory "), 6);
}

TEST_F(DynamicConcentratedLoadTest, RefusesUnequalSizesBeforeUnorderedTimesAndStoresNothing) {
    for (const Component& component : components) {
        const std::string start = "Error in call to set" + component.key;
        // The times 0, 2, 1 are always out of order, so with two loads both rules are broken and
        // the size error must win. With three loads only the order is left to complain about.
        const auto setThreeTimes = [&](const Values& loads) { (load.*component.set)(1, {0, 2, 1}, loads, 0); };
        EXPECT_THAT(
            [&] {
                setThreeTimes({1, 2});
            },
            raises(start + ". The sizes of the inputs do not match:\n   Number of time values   = 3"
                           "\n   Number of load values   = 2"));
        EXPECT_THAT([&] { setThreeTimes({1, 2, 3}); }, raises(start + ". The input times are not in sorted order."));
    }
    // Neither a reference nor a history may remain after the refused calls, which means that input
    // is checked before anything is created.
    EXPECT_THAT(describe(handle), ElementsAre(testing::_, "flags"));
    EXPECT_EQ(model->getChildren().size(), 1U);
}

TEST_F(DynamicConcentratedLoadTest, TimesMayRiseOrFallButNotBoth) {
    // Equal neighbours are allowed in both directions. In 0, 2, NaN, 1 the drop from 2 to 1 goes
    // unnoticed, because a comparison with NaN is false. The times double as loads to keep the
    // sizes equal.
    for (const Values& times : {Values{0, 1, 1, 2}, Values{3, 2, 2, 0}, Values{1}, Values{0, 2, std::nan(""), 1}})
        EXPECT_NO_THROW(load.setXForce(1, times, times, 0));
    // The first falls and then rises; the second rises, stays level and then falls.
    for (const Values& times : {Values{2, 0, 1}, Values{0, 1, 1, 0}})
        EXPECT_THROW(load.setXForce(1, times, times, 0), ZELUserException_22);
}

TEST_F(DynamicConcentratedLoadTest, SetFailsWhenNoTimeHistoryIsCreated) {
    rule(Verdict::Skip, "createTypedObject");
    // Empty arrays pass the size and order checks, so the error can only come from the skipped
    // creation.
    EXPECT_THAT([&] { load.setYForce(1, {}, {}, 0); },
                raises("Error in call to setYForce. No time history could be created."));
    EXPECT_THAT(describe(handle), ElementsAre(testing::_, "flags"));
}

TEST_F(DynamicConcentratedLoadTest, ClearingTheTimeUnitsWritesOnlyWhatIsNotEmptyAlready) {
    const std::string write = "writeAttribute TimeUnits FloatValue";
    // Zero seconds is a real value and not the empty one, so it is written and later has to be
    // cleared.
    EXPECT_THAT(writes([&] { load.setTimeUnits(valueIn(Unit::Second, 0)); }), ElementsAre(write, "writeSetFlag 13 on"));
    EXPECT_EQ(load.getTimeUnits(), valueIn(Unit::Second, 0));
    EXPECT_TRUE(load.checksetTimeUnits());
    EXPECT_THAT(writes([&] { load.clearsetTimeUnits(); }), ElementsAre("writeSetFlag 13 off", write));
    // The value is already empty, so just the flag is written again.
    EXPECT_THAT(writes([&] { load.clearsetTimeUnits(); }), ElementsAre("writeSetFlag 13 off"));
}

} // namespace
} // namespace ZEL::Tests
