/*
 * Checks the two version steps of a load set. Version 130 creates a set of the newer type and
 * moves the listed loads under it, while version 140 keeps the set and takes its load type from
 * the first load in it. The tests also check what remains after a failure: no load has moved, or
 * the load type is the one from the last success.
 */
#include "support/OldModels.h"

namespace ZEL::Tests {
namespace {

using LoadSetUpgradeTest = ClientTest;

TEST_F(LoadSetUpgradeTest, Version130MovesTheListedLoadsIntoANewSetWithoutAType) {
    const ObjectHandle first = create(TypeNames::gravity, u"A");
    const ObjectHandle second = create(TypeNames::forceMoment, u"B");
    // The list runs against the order of creation and has a gap. The children below must follow
    // the list, B before A, with the empty entry passed over.
    const ObjectHandle old = storeOldSet(*this, {second, {}, first});
    EXPECT_THAT(upgradeFrom(*this, old, 131), succeedsInPlace());

    const ObjectHandle fresh = successorOf(upgradeFrom(*this, old, 130));
    // The old set had load type 1 and flag 3 on, and neither is carried over.
    EXPECT_THAT(describe(fresh), ElementsAre("Load::LoadDefinitionSet2 Old", "flags"));
    EXPECT_THAT(childrenOf(fresh), ElementsAre("Load::ForceMoment B", "Load::Gravity A"));
    // The loads have left the model, while the old set stays beside the new one.
    EXPECT_THAT(childrenOf(model), ElementsAre("Load::LoadDefinitionSet Old", "Load::LoadDefinitionSet2 Old"));
}

TEST_F(LoadSetUpgradeTest, Version130MovesNothingIfAnEntryIsNoLoad) {
    const ObjectHandle load = create(TypeNames::gravity);
    // The valid load comes first in the list. It must still be in the model afterwards, so all
    // entries have to be checked before the first one moves.
    EXPECT_THAT(upgradeFrom(*this, storeOldSet(*this, {load, newCoordinateSystem()}), 130),
                failsWith("LoadDefinitionSet", HasSubstr("to ZEL.VOM.IVOMLoad failed")));
    EXPECT_THAT(load->getParent(), isObject(model));
}

TEST_F(LoadSetUpgradeTest, Version130TracesItsSteps) {
    const std::string start = "LoadDefinitionSet::objectUpgrade";
    const ObjectHandle old = storeOldSet(*this, {});
    old->setDebug(1);
    EXPECT_THAT(outputOf([&] { upgradeFrom(*this, old, 130); }),
                ElementsAre(start + " method called with versionIndex = 7.0, localVersion = 130",
                            "Object Type: Load::LoadDefinitionSet",
                            start + ", create new LoadDefinitionSet2 object in parent of type Simulation.Model",
                            start + ", reparent Load objects to upgraded LoadDefinitionSet",
                            start + ", add upgraded LoadDefinitionSet object to VOMCore map"));
}

TEST_F(LoadSetUpgradeTest, Version140TakesTheTypeOfTheFirstLoad) {
    // Stored with load type 3, no flag and no loads. The upgrade resets the type to 0 and turns
    // flag 3 on.
    const ZELSmartPointer<IVOMLoadDefinitionSetInterface> set =
        store({.className = TypeNames::loadDefinitionSet, .attributes = {{u"LoadType", 3U}}});
    EXPECT_THAT(upgradeFrom(*this, set, 140), succeedsInPlace());
    EXPECT_THAT(describe(set), ElementsAre(testing::_, "LoadType = 0", "flags 3"));

    const LoadHandle first = set->createLoadDefinition(TypeNames::enforcedDisplacement, u"A");
    // The second load is of another kind, which must not affect the result.
    set->createLoadDefinition(TypeNames::uniformDistributedLoad, u"B");
    EXPECT_THAT(upgradeFrom(*this, set, 140), succeedsInPlace());
    EXPECT_EQ(set->getLoadType(), LOAD_ENFORCED_MOTION);

    // The uniform load is now the first. Its own type was never set, so no load type can be
    // derived from it.
    set->removeLoadDefinition(first);
    EXPECT_THAT(upgradeFrom(*this, set, 140),
                failsWith("LoadDefinitionSet", "Illegal value for UniformDistributedLoadType."));
    rule(Verdict::Skip, "getObjectForPersistentObject");
    EXPECT_THAT(upgradeFrom(*this, set, 140), failsWith("LoadDefinitionSet", HasSubstr("gave no object")));
    // Neither failure has touched the value from the last successful upgrade.
    EXPECT_EQ(set->getLoadType(), LOAD_ENFORCED_MOTION);
}

} // namespace
} // namespace ZEL::Tests
