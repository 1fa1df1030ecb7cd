/*
 * Checks the upgrade of stored ScalarForce and ScalarMoment loads, each with a direction, a scale
 * factor and an optional variance table, into ForceMoment or DynamicForceMoment loads. A test
 * stores an old object, upgrades it through the fixture and compares a text description of the
 * successor, whose last line lists the attributes flagged as set. Without a variance, direction
 * times factor gives the components; with one, each nonzero component gets its own time or
 * frequency table.
 */
#include "support/OldModels.h"

#include <cmath>

namespace ZEL::Tests {
namespace {

// The descriptions below show unit ids: 1 is metre, 2 second, 3 hertz, 5 newton and 7 pascal.
constexpr FloatValue seconds = valueIn(Unit::Second, 1);
// As the x units of a variance, seconds lead to time tables and hertz to frequency tables.
constexpr FloatValue hertz = valueIn(Unit::Hertz, 1);

// Scale factors below use other units than metre, so an expected unit 1 shows that the unit came
// from the direction.
constexpr FloatValue3 inMetres(double x, double y, double z) {
    return {valueIn(Unit::Metre, x), valueIn(Unit::Metre, y), valueIn(Unit::Metre, z)};
}

class ScalarLoadUpgradeTest : public ClientTest {
protected:
    // The 40 is the version handed to the upgrade, which the trace test sees again as
    // localVersion.
    Host::UpgradeOutcome upgrade(const OldScalar& scalar) {
        return upgradeFrom(*this, storeOldScalar(*this, scalar), 40);
    }
    ObjectHandle converted(const OldScalar& scalar) { return successorOf(upgrade(scalar)); }
    // Needs at least one child in the model, and relies on new objects being appended at the end,
    // so call it straight after the upgrade whose last created object is wanted.
    ObjectHandle newestObject() { return *std::prev(model->getChildren().end()); }
};

// A component takes the factor's unit if that has an id, else its own. In the first row (1, 0,
// 0.5) times 2 newton gives X = 2 and Z = 1 in unit 5, while Y is zero and stays unset. In the
// third the factor has unit id 0, so it doubles the numbers and metre remains.
TEST_F(ScalarLoadUpgradeTest, WithoutVarianceBecomesAForceMoment) {
    // A component counts only if its magnitude exceeds this double machine epsilon: X equals it
    // and is dropped, NaN is dropped too, and Z at minus twice the value is kept.
    constexpr double epsilon = 2.220446049250313e-16;
    const std::string title = "Load::ForceMoment Old";
    for (const auto& [scalar, expected] : std::initializer_list<std::pair<OldScalar, Lines>>{
             {{"Force", inMetres(1, 0, 0.5), valueIn(Unit::Newton, 2)},
              {title, "ForceX = 2 (unit 5)", "ForceZ = 1 (unit 5)", "flags 2 4"}},
             {{"Force", FloatValue3{valueIn(Unit::Newton, 1), valueIn(Unit::Pascal, -3)}},
              {title, "ForceX = 1 (unit 5)", "ForceY = -3 (unit 7)", "flags 2 3"}},
             {{"Moment", inMetres(1, 2, 3), FloatValue{0, 1, 1, 2}},
              {title, "MomentX = 2 (unit 1)", "MomentY = 4 (unit 1)", "MomentZ = 6 (unit 1)", "flags 6 7 8"}},
             {{"Force", inMetres(epsilon, std::nan(""), -2 * epsilon)},
              {title, "ForceZ = -4.44089e-16 (unit 1)", "flags 4"}},
             {{"Force", {}, valueIn(Unit::Newton, 2)}, {title, "flags"}},
             {{"Force", inMetres(1, 0, 0), {}, ObjectHandle()}, {title, "ForceX = 1 (unit 1)", "flags 2"}},
         })
        EXPECT_EQ(describe(converted(scalar)), expected);
    // The last row passes a null variance handle, which has to count as no variance.
    EXPECT_THAT(model->getChildrenByType(TypeNames::dynamicForceMoment), IsEmpty());
}

TEST_F(ScalarLoadUpgradeTest, UnitKeepsItsQualifiers) {
    // The factor's first three fields carry over unchanged; only the last is multiplied, 3 times 2
    // giving 6.
    const ZELSmartPointer<IVOMForceMomentLoadInterface> load =
        converted({"Force", inMetres(3, 0, 0), FloatValue{5, 6, 7, 2}});
    EXPECT_EQ(load->getForceX(), (FloatValue{5, 6, 7, 6}));
}

TEST_F(ScalarLoadUpgradeTest, CarriesOverWhatIsSetAndIgnoresWhatIsOnlyStored) {
    const CoordSystemHandle system = newCoordinateSystem();
    const ObjectHandle set = create(TypeNames::loadDefinitionSet);
    // Runs the static and the dynamic path. The direction keeps its default, so no component or
    // table appears and only flags 0 and 1 remain; the wildcard covers the differing type names.
    for (const auto& variance : {std::optional<ObjectHandle>(), std::optional(newVariance(*this, seconds))}) {
        const LoadHandle old = storeOldScalar(*this, {.variance = variance});
        old->setDescription(u"text");
        old->setCoordinateSystem(system);
        old->reParent(set);
        const ObjectHandle fresh = successorOf(upgradeFrom(*this, old, 40));
        EXPECT_THAT(describe(fresh), ElementsAre(testing::_, "Description = \"text\"",
                                                 "CoordinateSystem = Simulation.CoordSystem \"Axes\"", "flags 0 1"));
        EXPECT_THAT(fresh->getParent(), isObject(set));
    }

    // These values are stored without flags, and the upgrade goes by the flags: even the variance
    // is passed over, leaving a static load with nothing set.
    const ObjectHandle unflagged = store({.className = TypeNames::scalarForce,
                                          .attributes = {{u"Description", UnicodeString(u"text")},
                                                         {u"CoordinateSystem", system->getDynObject()},
                                                         {u"Variance", newVariance(*this, seconds)->getDynObject()},
                                                         {u"ForceDirection", std::vector(3, valueIn(Unit::Metre, 1))},
                                                         {u"ForceScaleFactor", valueIn(Unit::Newton, 0)}}});
    EXPECT_THAT(describe(successorOf(upgradeFrom(*this, unflagged, 40))), ElementsAre("Load::ForceMoment ", "flags"));
}

TEST_F(ScalarLoadUpgradeTest, EachComponentGetsATableNamedAfterIt) {
    struct Case {
        const char* quantity;
        FloatValue xUnits;
        // Has to be a std::string, since adding the axis character to a const char* would move the
        // pointer instead of appending.
        std::string keyStart;
        const char* tableType;
        const char* flags;
    };
    for (const Case& each : {Case{"Force", seconds, "TimeDataF", "TimeHistory", "flags 9 10 11"},
                             Case{"Moment", seconds, "TimeDataM", "TimeHistory", "flags 12 13 14"},
                             Case{"Force", hertz, "FreqDataF", "FrequencyDependence2", "flags 15 16 17"},
                             Case{"Moment", hertz, "FreqDataM", "FrequencyDependence2", "flags 18 19 20"}}) {
        const auto table = [&](char axis) {
            const std::string key = each.keyStart + axis;
            return key + " = Load::DynamicLoad" + each.tableType + " \"Old_" + key + '"';
        };
        EXPECT_THAT(describe(converted({each.quantity, inMetres(1, 2, 3), {}, newVariance(*this, each.xUnits)})),
                    ElementsAre("Load::DynamicForceMoment Old", table('X'), table('Y'), table('Z'), each.flags));
    }
}

TEST_F(ScalarLoadUpgradeTest, TimeTableKeepsTheValuesAndTakesTheComponentAsItsScaleFactor) {
    // Y is 3 times 2, and that 6 becomes the ScaleFactor while Loads stay 10 and 20. X and Z are
    // zero and get no table, so the newest object is the Y table.
    converted({"Force", inMetres(0, 3, 0), valueIn(Unit::Newton, 2), newVariance(*this, seconds)});
    EXPECT_THAT(describe(newestObject()),
                ElementsAre("Load::DynamicLoadTimeHistory Old_TimeDataFY", "Times = [0, 1]", "TimeUnits = 1 (unit 2)",
                            "Loads = [10, 20]", "LoadUnits = 2 (unit 5)", "ScaleFactor = 6", "flags"));
}

TEST_F(ScalarLoadUpgradeTest, FrequencyTablesScaleTheValuesEachFromTheOriginal) {
    const ZELSmartPointer<IVOMRealRealTableInterface> variance = newVariance(*this, hertz);
    const ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> load =
        converted({"Force", inMetres(2, 3, 0), {}, ObjectHandle(variance)});
    // Frequency tables hold amplitudes already multiplied, here 10 and 20 times 2. Were that
    // written back to the shared variance, Y would read 60 and 120 instead of 30 and 60.
    EXPECT_THAT(load->getFreqDataFX()->getLoadAmplitudes(), ElementsAre(20, 40));
    EXPECT_THAT(describe(load->getFreqDataFY()),
                ElementsAre(testing::_, "LoadFrequencies = [0, 1]", "FrequencyUnits = 1 (unit 3)",
                            "LoadAmplitudes = [30, 60]", "LoadUnits = 3 (unit 1)", "flags"));
    EXPECT_THAT(variance->getYValues(), ElementsAre(10, 20));
}

TEST_F(ScalarLoadUpgradeTest, LoadUnitIsTheFirstThatHasAUnitId) {
    constexpr FloatValue ofTable = valueIn(Unit::Pascal, 7);
    constexpr FloatValue ofScale = valueIn(Unit::Newton, 2);
    constexpr FloatValue noUnit = valueIn(Unit::None, 2);
    // The order is table, scale factor, direction component. In the last row the component is
    // taken as it stands, 3 and not 3 times 2. The first row spells out std::array because the
    // braced rows cannot give the loop a type.
    for (const auto& [yUnits, scale, expected] : {std::array{ofTable, ofScale, ofTable},
                                                  {noUnit, ofScale, ofScale},
                                                  {noUnit, noUnit, valueIn(Unit::Metre, 3)}}) {
        converted({"Force", inMetres(3, 0, 0), scale, newVariance(*this, seconds, yUnits)});
        EXPECT_EQ(TimeHistoryHandle(newestObject())->getLoadUnits(), expected);
    }
}

TEST_F(ScalarLoadUpgradeTest, UnusableVarianceFailsAndLeavesABareLoad) {
    for (const std::string quantity : {"Force", "Moment"}) {
        const std::string className = "Scalar" + quantity;
        const std::string start = className + "::objectUpgrade, old " + className + " object has variance data with ";
        for (const auto& [variance, text] :
             std::initializer_list<std::pair<ObjectHandle, testing::Matcher<std::string>>>{
                 {newVariance(*this, {}), start + "no units!"},
                 {newVariance(*this, valueIn(Unit::Metre, 1)), start + "incorrect units!"},
                 {newVariance(*this, FloatValue{999}), HasSubstr("no unit with the id 999")},
                 {model, HasSubstr("to ZEL.VOM.IVOMRealRealTable failed")},
             }) {
            const LoadHandle old = storeOldScalar(*this, {quantity, inMetres(1, 0, 0), {}, variance});
            old->setDescription(u"text");
            EXPECT_THAT(upgradeFrom(*this, old, 40), failsWith(className, text));
            // The dynamic load is created before the variance is checked, so a failure leaves it
            // behind with its name but without the description.
            EXPECT_THAT(describe(newestObject()), ElementsAre("Load::DynamicForceMoment Old", "flags"));
        }
    }
}

TEST_F(ScalarLoadUpgradeTest, MissingUnitsServiceOrTableIsAnError) {
    const OldScalar overTime{"Force", inMetres(1, 0, 0), {}, newVariance(*this, seconds)};
    const OldScalar overFrequency{"Force", inMetres(1, 0, 0), {}, newVariance(*this, hertz)};
    rule(Verdict::Skip, "getUnitsService");
    EXPECT_THAT(upgrade(overTime), failsWith("ScalarForce", HasSubstr("no units service")));
    EXPECT_TRUE(converted({})) << "a static load needs no units service";

    // This text fits both table types but not Load::DynamicForceMoment, so the load itself is
    // still created. It also takes the place of the earlier rule, or the units service error would
    // come first.
    rule(Verdict::Skip, "createTypedObject Load::DynamicLoad");
    EXPECT_THAT(upgrade(overTime), failsWith("ScalarForce", HasSubstr("no Load::DynamicLoadTimeHistory")));
    EXPECT_THAT(upgrade(overFrequency), failsWith("ScalarForce", HasSubstr("no Load::DynamicLoadFrequencyDep")));
}

TEST_F(ScalarLoadUpgradeTest, TracesCompletionOnlyOnSuccess) {
    const LoadHandle old = storeOldScalar(*this, {"Moment"});
    old->setDebug(1);
    const auto run = [&] { upgradeFrom(*this, old, 40); };
    const std::string entry = "ScalarMoment::objectUpgrade method called with versionIndex = 7.0, localVersion = 40";
    EXPECT_THAT(outputOf(run),
                ElementsAre(entry, "Object Type: Load::ScalarMoment", "ScalarMoment::objectUpgrade method completed"));
    // The model is not a table, so this second upgrade of the same object fails after the entry
    // lines and the completion line is missing.
    old->setVariance(model);
    EXPECT_THAT(outputOf(run), ElementsAre(entry, "Object Type: Load::ScalarMoment"));
}

} // namespace
} // namespace ZEL::Tests
