/*
 * Checks how the host stores objects and the references between them, above all what happens on
 * deletion and on errors. Objects come from create() or the host, or from store(), which takes a
 * form and so can set up states that the typed calls would not produce. When an object is deleted,
 * the referrers that watch it are told and drop their reference. Most refusals are followed by a
 * check that the stored state has not changed.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

using StoreTest = ClientTest;

TEST_F(StoreTest, ArraysAreCopiedInAndOut) {
    const TimeHistoryHandle table = create(TypeNames::dynamicLoadTimeHistory);
    ArrayPtr1<double> given{1, 2};
    table->setTimes(given);
    // Array handles share their elements, so without a copy on the way in and on the way out both
    // 9s would reach the table.
    given[0] = 9;
    table->getTimes()[1] = 9;
    EXPECT_THAT(table->getTimes(), ElementsAre(1, 2));
}

TEST_F(StoreTest, ReadingOrAppendingAsTheWrongTypeIsAnErrorThatLosesNothing) {
    // The form puts a single Real64 where the typed calls expect an Int64 array.
    const ZELSmartPointer<IVOMEnforcedDisplacementLoadInterface> load = store(
        {.className = TypeNames::enforcedDisplacement, .attributes = {{u"EnforcedDisplacementDOFComponents", 1.5}}});
    const auto complaint = raises<ZELSystemException_22>(HasSubstr("is stored as Real64, not as Int64 array"));
    EXPECT_THAT([&] { load->getComponents(); }, complaint);
    EXPECT_THAT([&] { load->addEnforcedDisplacement(1, {}); }, complaint);
    // The append must not have replaced the value with a new array.
    EXPECT_THAT(describe(load), ElementsAre(testing::_, "EnforcedDisplacementDOFComponents = 1.5", "flags"));
}

TEST_F(StoreTest, ReferenceToADeletedOrForeignObjectIsRefused) {
    const LoadHandle load = create(TypeNames::gravity);
    const CoordSystemHandle deleted = newCoordinateSystem();
    // The handle is still set after this, but the object behind it is no longer in the store.
    erase(deleted);
    EXPECT_THAT([&] { load->setCoordinateSystem(deleted); },
                raises<ZELSystemException_22>(HasSubstr("\"Axes\" is gone: it has been deleted")));

    // A second client has a host of its own, so its objects are foreign to this one.
    Client other;
    EXPECT_THAT([&] { load->setCoordinateSystem(other.newCoordinateSystem()); },
                raises<ZELSystemException_22>(HasSubstr("not stored by this host")));
    EXPECT_FALSE(load->checksetCoordinateSystem());
}

TEST_F(StoreTest, ReferrersAreListedOnceAndByTypeAndForgottenWhenTheyLetGo) {
    const TimeHistoryHandle table = create(TypeNames::dynamicLoadTimeHistory);
    const ZELSmartPointer<IVOMEnforcedMotionLoadInterface> motion = create(TypeNames::enforcedMotion);
    const ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> force = create(TypeNames::dynamicForceMoment);
    force->setTimeDataFX(table);
    force->setTimeDataMZ(table);
    // Both loads refer to the table twice, yet each may be listed once. Motion comes first
    // although force took its references earlier.
    motion->setTimeData({table, table});

    EXPECT_THAT(table->getAllReferencesToMe({}), ElementsAre(isObject(motion), isObject(force)));
    EXPECT_THAT(table->getReferencesToMe(TypeNames::enforcedMotion), ElementsAre(isObject(motion)));

    erase(motion);
    // The reference through MZ remains, so force must still be listed.
    force->clearsetTimeDataFX();
    EXPECT_THAT(table->getReferencesToMe({}), ElementsAre(isObject(force)));
    table->removeBacklinksToMe();
    EXPECT_THAT(table->getReferencesToMe({}), IsEmpty());
    // Removing the backlinks also clears the flags on the side of the referrer.
    EXPECT_THAT(flagsOf(force), IsEmpty());
}

TEST_F(StoreTest, UnwatchedReferenceIsEmptiedWithoutNotice) {
    const LoadHandle load = create(TypeNames::gravity);
    load->setVariance(host.createRegion(u"Any", model));
    erase(load->getVariance());
    EXPECT_FALSE(load->getVariance());
    // The reference is empty but still counts as set, because this load is not told of the
    // deletion. A coordinate system differs: its check turns false when it is deleted.
    EXPECT_TRUE(load->checksetVariance());
}

TEST_F(StoreTest, DeletionTakesChildrenOnlyWhenAskedAndTellsTheirReferrers) {
    // Not const, because deleteAnyObject() empties the handle that it is given.
    ObjectHandle set = create(TypeNames::loadDefinitionSet, u"Set");
    const LoadHandle load = create(TypeNames::gravity);
    // The load lies outside the set but refers to a child of it, so it must hear of a deletion
    // that was asked for on the parent.
    load->setCoordinateSystem(host.createCoordinateSystem(u"Inner", set, 1));

    EXPECT_THAT([&] { set->deleteAnyObject(set, false); }, raises(HasSubstr("\"Set\" has children")));
    set->deleteAnyObject(set, true);
    EXPECT_FALSE(set);
    EXPECT_FALSE(load->checksetCoordinateSystem());
    EXPECT_THAT(childrenOf(model), ElementsAre("Load::Gravity Load"));
}

TEST_F(StoreTest, ReferrerIsToldOnceForAnIndexThatTwoAttributesShare) {
    const CoordSystemHandle system = newCoordinateSystem();
    const PersistentHandle target = system->getDynObject();
    // Both attributes point to the same target under index 1. The single notice for that index has
    // to empty both.
    const ObjectHandle owner =
        store({.className = u"Other::Thing", .attributes = {{u"A", target, {true, 1}}, {u"B", target, {true, 1}}}});
    erase(system);
    EXPECT_THAT(describe(owner), ElementsAre(testing::_, "A = none", "B = none", "flags"));
}

TEST_F(StoreTest, DeletionThatAReferrerRefusesLeavesTheObjectsAsTheyWere) {
    const ZELSmartPointer<IVOMLoadDefinitionSetInterface> set = create(TypeNames::loadDefinitionSet);
    const CoordSystemHandle system = host.createCoordinateSystem(u"Inner", set, 1);
    const LoadHandle load = set->createLoadDefinition(TypeNames::forceMoment, u"Inner");
    load->setCoordinateSystem(system);
    // The gravity load is stored with index 99, for which it has no reference to give up, so it
    // refuses the notice about the inner load.
    store({.className = TypeNames::gravity, .attributes = {{u"Other", load->getDynObject(), {true, 99}}}});

    EXPECT_THAT([&] { erase(set); }, raises(HasSubstr("does not have reference to")));
    // The coordinate system was to be deleted along with the set. It must still be there, and the
    // load must still refer to it.
    EXPECT_THAT(load->getCoordinateSystem(), isObject(system));
}

TEST_F(StoreTest, ManagersOfTheHostCreateOpenAndWrapTheirOwnTypeOnly) {
    const ManagerHandle manager = host.getObjectFactory()->getManager(u"Simulation.DiscreteRegion");
    const RegionHandle region = manager->createObject(u"Top", model);
    EXPECT_THAT(manager->openObject(u"Top", model), isObject(region));
    // The model is a valid object of another type, and the message names the type it really has.
    EXPECT_THAT([&] { manager->wrapObject(model); }, raises(HasSubstr("The object is a Simulation.Model")));
}

TEST_F(StoreTest, TreeRefusesCyclesAndParentsWithoutACore) {
    const ObjectHandle outer = create(TypeNames::loadDefinitionSet, u"Outer");
    const ObjectHandle inner = create(TypeNames::loadDefinitionSet, u"Inner");
    inner->reParent(outer);
    EXPECT_THAT([&] { outer->reParent(inner); }, raises<ZELSystemException_22>(HasSubstr("moved into itself")));
    EXPECT_THAT([&] { inner->reParent(newCoordinateSystem()); },
                raises<ZELSystemException_22>(HasSubstr("cannot have children")));
    // Neither refused move may have taken the object out of its old place.
    EXPECT_EQ(inner->getFullName(), u"Model/Outer/Inner");
}

TEST_F(StoreTest, ObjectOfAnUnknownClassIsVisibleButCannotBeUpgraded) {
    const ObjectHandle alien = store({.className = u"Other::Thing", .name = u"Alien"});
    EXPECT_THAT(childrenOf(model), ElementsAre("Other::Thing Alien"));
    // The upgrade reports failure in its result, whereas creating an object of the same class
    // raises an exception.
    EXPECT_THAT(host.upgrade(alien->getDynObject()).result.toString(0, 1), HasSubstr("can upgrade a Other::Thing"));
    EXPECT_THAT([&] { create(u"Other::Thing"); }, raises(HasSubstr("No loaded component provides")));
}

TEST_F(StoreTest, FormThatCannotBeStoredLeavesNothingBehind) {
    EXPECT_THROW(store({.className = TypeNames::gravity, .attributes = {{u"Key", {}}}}), ZELSystemException_22);
    // The value is missing, so storing fails, and the object must not stay in the tree without its
    // attributes.
    EXPECT_FALSE(model->hasChildren());
}

} // namespace
} // namespace ZEL::Tests
