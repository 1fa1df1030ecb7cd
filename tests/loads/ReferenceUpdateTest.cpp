/*
 * Drives updateReference, which attaches an object to the attribute with a given index or detaches
 * it again, and checks the resulting writes, values and flags. Attributes with one reference and
 * attributes with a list have a helper each, because their flags behave differently: in a list the
 * flag goes off only with the last entry. Further tests cover indices that a load does not know
 * and the deletion of a referenced object.
 */
#include "support/Client.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

class ReferenceUpdateTest : public ClientTest {
protected:
    // The index serves both as the number of the flag and as part of the expected write. Detaching
    // writes the attribute too, leaving it at none, and then turns the flag off. The attribute
    // ends empty, so the same load can be used for the next index.
    void expectSingleReference(const ObjectHandle& load, const std::string& key, std::uint64_t index) {
        const std::string write = "writeAttribute " + key + " reference silent " + std::to_string(index);
        const std::string flag = "writeSetFlag " + std::to_string(index);
        EXPECT_THAT(writes([&] { load->updateReference(target, index, true); }), ElementsAre(write, flag + " on"));
        EXPECT_THAT(describe(load), testing::Contains(key + " = Simulation.CoordSystem \"Axes\""));
        EXPECT_THAT(writes([&] { load->updateReference(target, index, false); }), ElementsAre(write, flag + " off"));
        EXPECT_THAT(describe(load), testing::Contains(key + " = none"));
    }

    // The list grows to target, other, target. One detaching call then takes out both entries of
    // the target and leaves the flag on, since the other object remains. Detaching that one
    // empties the list and turns the flag off.
    void expectList(const ObjectHandle& load, const std::string& key, std::uint64_t index) {
        const std::string flag = "writeSetFlag " + std::to_string(index);
        // The model can serve as the second object because the kind of the target is not checked
        // when it is attached.
        const PersistentHandle other = model->getDynObject();
        EXPECT_THAT(writes([&] { load->updateReference(target, index, true); }),
                    ElementsAre("appendAttribute " + key + " reference silent " + std::to_string(index), flag + " on"));
        load->updateReference(other, index, true);
        load->updateReference(target, index, true);

        EXPECT_THAT(writes([&] { load->updateReference(target, index, false); }),
                    ElementsAre("removeReferences " + key));
        EXPECT_THAT(describe(load), testing::Contains(key + " = [Simulation.Model \"Model\"]"));
        EXPECT_THAT(writes([&] { load->updateReference(other, index, false); }),
                    ElementsAre("removeReferences " + key, flag + " off"));
    }

    const PersistentHandle target = newCoordinateSystem()->getDynObject();
};

TEST_F(ReferenceUpdateTest, CoordinateSystemOfEveryKind) {
    for (const TypeFacts& type : allTypes) {
        SCOPED_TRACE(type.className);
        // The index of the coordinate system differs between load types, so it comes from the
        // table of facts, where a negative number means there is nothing to test. The dummy load
        // is covered by the last test.
        if (type.coordinateSystem >= 0 && !type.is("DummyLoad"))
            expectSingleReference(create(type.typeName), "CoordinateSystem", std::uint64_t(type.coordinateSystem));
    }
}

TEST_F(ReferenceUpdateTest, Tables) {
    const ObjectHandle forces = create(TypeNames::dynamicForceMoment);
    // The index runs from 9 to 14 for TimeDataFX to TimeDataMZ and on from 15 to 20 for FreqDataFX
    // to FreqDataMZ, so the order of both loops matters.
    std::uint64_t index = 9;
    for (const std::string family : {"TimeData", "FreqData"}) {
        for (const char* component : {"FX", "FY", "FZ", "MX", "MY", "MZ"})
            expectSingleReference(forces, family + component, index++);
    }
    expectSingleReference(create(TypeNames::dynamicUniformDistributedLoad), "TimeData", 6);
    expectSingleReference(create(TypeNames::dynamicUniformDistributedLoad), "FreqData", 7);
}

TEST_F(ReferenceUpdateTest, Lists) {
    expectList(create(TypeNames::variablePressure), "Regions", 4);
    expectList(create(TypeNames::enforcedMotion), "TimeData", 6);
    expectList(create(TypeNames::enforcedMotion), "FreqData", 7);
}

TEST_F(ReferenceUpdateTest, UnknownIndexIsRefusedWithTwoBlanksBeforeTheName) {
    for (const TypeFacts& type : allTypes) {
        if (type.loadType < 0 || type.is("DummyLoad"))
            continue;
        const ObjectHandle load = create(type.typeName);
        // The text ends in a blank and a named target adds another before its name, which makes
        // two. An empty handle adds nothing.
        const std::string message = std::string(type.className) + " does not have reference to ";
        // Index 21 lies just past the last table of the dynamic force moment, and 257 would become
        // 1 if it were cut to eight bits.
        for (const std::uint64_t index : {0U, 3U, 8U, 21U, 257U})
            EXPECT_THAT([&] { load->updateReference(target, index, true); }, raises(message + " Axes"));
        EXPECT_THAT([&] { load->updateReference({}, 0, false); }, raises(message));
        // Only the title and an empty flag line are left, so the refused calls stored nothing.
        EXPECT_THAT(describe(load), ElementsAre(testing::_, "flags"));
    }

    const ObjectHandle load = create(TypeNames::dynamicConcentratedLoad);
    EXPECT_THAT([&] { load->updateReference(target, 14, true); }, raises(HasSubstr("does not have reference to")));
    // The message contains the name of the target, so a failure to read that name is raised in
    // place of the refusal.
    rule(Verdict::Fail, "getPersistentName");
    EXPECT_THROW(load->updateReference(target, 14, true), VOMException);
}

TEST_F(ReferenceUpdateTest, DeletingACoordinateSystemClearsItsFlagExceptInTheDummyLoad) {
    const LoadHandle gravity = create(TypeNames::gravity);
    const LoadHandle dummy = create(TypeNames::dummyLoad);
    const CoordSystemHandle system = newCoordinateSystem();
    gravity->setCoordinateSystem(system);
    dummy->setCoordinateSystem(system);

    // Both loads lose the reference, but the dummy load keeps its flag on. For that type the flag
    // alone does not show that a coordinate system is present.
    erase(system);
    EXPECT_FALSE(gravity->getCoordinateSystem());
    EXPECT_FALSE(gravity->checksetCoordinateSystem());
    EXPECT_FALSE(dummy->getCoordinateSystem());
    EXPECT_TRUE(dummy->checksetCoordinateSystem());
}

// For these types index 1 ends in the error of the object model and not in the refusal that the
// other loads word themselves.
TEST_F(ReferenceUpdateTest, TypesWithoutReferencesOfTheirOwnReachTheObjectModel) {
    for (const char16_t* typeName : {TypeNames::dummyLoad, TypeNames::dynamicLoadTimeHistory,
                                     TypeNames::dynamicLoadFrequencyDependence, TypeNames::loadDefinitionSet})
        EXPECT_THAT([&] { create(typeName)->updateReference(target, 1, true); }, raises(HasSubstr("cannot restore")));
}

} // namespace
} // namespace ZEL::Tests
