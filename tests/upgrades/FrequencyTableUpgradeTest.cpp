/*
 * Checks the upgrade of an old frequency table from version 6040, which creates a table of the
 * newer type and turns references to the old one towards it. The fixture provides the old table, a
 * second one that must stay in use, and one load of each kind whose references are followed. The
 * tests link these through setters or raw attributes, upgrade, and then look at the new table, the
 * references, the recorded writes or the trace.
 */
#include "support/OldModels.h"

namespace ZEL::Tests {
namespace {

class FrequencyTableUpgradeTest : public ClientTest {
protected:
    // The old type name still narrows to the table interface, so the old object can be passed to
    // the setters of the loads.
    const FrequencyDependenceHandle old = storeOldFrequencyTable(*this);
    const FrequencyDependenceHandle other = create(TypeNames::dynamicLoadFrequencyDependence, u"Other");
    const ZELSmartPointer<IVOMEnforcedMotionLoadInterface> motion = create(TypeNames::enforcedMotion);
    const ZELSmartPointer<IVOMDynamicUniformDistributedLoadInterface> uniform =
        create(TypeNames::dynamicUniformDistributedLoad);
    const ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> forces = create(TypeNames::dynamicForceMoment);
};

TEST_F(FrequencyTableUpgradeTest, CopiesAmplitudesButNoPhasesAtVersion6040Only) {
    // The neighbours on both sides show that the version is compared for equality. They change
    // nothing, so the same object can be used again below.
    for (const std::uint32_t version : {6039U, 6041U})
        EXPECT_THAT(upgradeFrom(*this, old, version, "8.8.1"), succeedsInPlace());

    const ObjectHandle fresh = successorOf(upgradeFrom(*this, old, 6040));
    // RealComponents 1 and 2 arrive as LoadAmplitudes, while PhaseValues 3 and 4 appear nowhere.
    // The match is exact, so an extra attribute or flag would fail it.
    EXPECT_THAT(describe(fresh), ElementsAre("Load::DynamicLoadFrequencyDependence2 Old", "LoadFrequencies = [5, 50]",
                                             "FrequencyUnits = 1 (unit 3)", "LoadAmplitudes = [1, 2]",
                                             "LoadUnits = 1 (unit 5)", "flags"));
    EXPECT_THAT(fresh->getParent(), isObject(model));
}

TEST_F(FrequencyTableUpgradeTest, RepointsTheThreeKindsOfLoadInTurn) {
    // The old table stands first and last, with another table and an empty entry between. Only the
    // outer two may change, and the positions must stay.
    motion->setFreqData({old, other, {}, old});
    uniform->setFreqData(old);
    forces->setFreqDataMZ(old);
    forces->setFreqDataFY(other);
    forces->setFreqDataFZ({});
    forces->setFreqDataFX(old);

    ObjectHandle fresh;
    const Lines changes = writes([&] { fresh = successorOf(upgradeFrom(*this, old, 6040)); });
    // The four attributes of the new table are written first, so the check starts at the fifth
    // write. FX has flag 15 and MZ flag 20; FY and FZ are not written, as they do not refer to the
    // old table. The motion is written once although two of its entries change.
    EXPECT_THAT(Lines(changes.begin() + 4, changes.end()),
                ElementsAre("writeAttribute FreqDataFX reference notify 15", "writeSetFlag 15 on",
                            "writeAttribute FreqDataMZ reference notify 20", "writeSetFlag 20 on",
                            "writeAttribute FreqData reference notify 7", "writeSetFlag 7 on",
                            "writeAttribute FreqData reference array notify 7", "writeSetFlag 7 on"));
    EXPECT_THAT(motion->getFreqData(), ElementsAre(isObject(fresh), isObject(other), isObject({}), isObject(fresh)));
    // The force load is listed once, though two of its components refer to the table.
    EXPECT_THAT(fresh->getReferencesToMe({}), ElementsAre(isObject(motion), isObject(uniform), isObject(forces)));
    EXPECT_THAT(old->getReferencesToMe({}), IsEmpty());
}

// The flags run from 15 for FX to 20 for MZ, in step with the list. Each round upgrades the same
// old table again and gets a new successor.
TEST_F(FrequencyTableUpgradeTest, RepointsEachOfTheSixComponentsOnItsOwn) {
    std::uint8_t flag = 15;
    for (const char* component : {"FX", "FY", "FZ", "MX", "MY", "MZ"}) {
        const std::string key = std::string("FreqData") + component;
        const ObjectHandle load = store({.className = TypeNames::dynamicForceMoment,
                                         .attributes = {{fromUtf8(key), old->getDynObject()}},
                                         .setFlags = {flag}});
        successorOf(upgradeFrom(*this, old, 6040));
        EXPECT_THAT(describe(load), ElementsAre(testing::_, key + " = Load::DynamicLoadFrequencyDependence2 \"Old\"",
                                                "flags " + std::to_string(flag)));
        ++flag;
    }
}

TEST_F(FrequencyTableUpgradeTest, LeavesReferencesWhoseFlagIsOffAndThoseOfOtherKinds) {
    const PersistentHandle target = old->getDynObject();
    // Setting the raw attribute leaves the set flag off, unlike the setters. The gravity load
    // below goes through its setter, but it is not one of the kinds that are followed.
    forces->setAttribute(u"FreqDataFX", ZELAny_22_3(target));
    uniform->setAttribute(u"FreqData", ZELAny_22_3(target));
    motion->setAttribute(u"FreqData", ZELAny_22_3(IPODynamicArray{target}));
    LoadHandle(create(TypeNames::gravity))->setVariance(old);

    EXPECT_THAT(successorOf(upgradeFrom(*this, old, 6040))->getReferencesToMe({}), IsEmpty());
    // All four loads still refer to the old table, so a reference counts here even while its flag
    // is off.
    EXPECT_EQ(old->getReferencesToMe({}).size(), 4U);
}

TEST_F(FrequencyTableUpgradeTest, PassesOverAnEmptyReferrer) {
    forces->setFreqDataFX(old);
    uniform->setFreqData(old);
    // Force loads are handled before uniform ones, so a correct uniform load shows that the
    // upgrade went on after the empty referrer.
    rule(Verdict::Skip, "getObjectForPersistentObject Load::DynamicForceMoment");
    const ObjectHandle fresh = successorOf(upgradeFrom(*this, old, 6040));
    EXPECT_THAT(uniform->getFreqData(), isObject(fresh));
}

TEST_F(FrequencyTableUpgradeTest, TracesItsSteps) {
    const std::string start = "DynamicLoadFrequencyDependence::objectUpgrade";
    const std::string copying =
        start + ", copy frequency and load amplitude data to upgraded DynamicLoadFrequencyDependence object";
    Lines expected{start + " method called with versionIndex = 7.0, localVersion = 6040",
                   "Object Type: Load::DynamicLoadFrequencyDependence",
                   start + ", create new DynamicLoadFrequencyDependence2 object in parent of type Simulation.Model",
                   copying, start + ", add upgraded DynamicLoadFrequencyDependence object to VOMCore map"};
    old->setDebug(1);
    EXPECT_EQ(outputOf([&] { upgradeFrom(*this, old, 6040); }), expected);

    rule(Verdict::Skip, "createTypedObject");
    // Without a replacement only the copying step drops out of the trace. The last line, on adding
    // the object to the map, is still expected.
    std::erase(expected, copying);
    EXPECT_EQ(outputOf([&] { upgradeFrom(*this, old, 6040); }), expected);
}

} // namespace
} // namespace ZEL::Tests
