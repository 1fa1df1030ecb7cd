/*
 * Checks the operations that the host's objects have in common: identity, place in the tree,
 * names, tags, display settings and generic attributes. The fixture builds a small tree in which
 * the model holds a set and the set holds a load, so the tests can tell direct children from
 * deeper descendants. Objects that a test creates without naming a parent end up directly under
 * the model. Names made by setNameWithCount() are checked through nameWithCount() or by opening
 * the object again.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

class CommonOperationsTest : public ClientTest {
protected:
    // The set must be declared before the load, which is created as its child.
    const ObjectHandle set = create(TypeNames::loadDefinitionSet, u"Set");
    const LoadHandle load = host.getObjectFactory()->createTypedObject(TypeNames::forceMoment, u"Push", set);
};

/// The name that the object ends up with when it asks for "Load".
std::string nameWithCount(const ObjectHandle& object) {
    UnicodeString name = u"Load";
    // The argument is also an output that receives the chosen name. The helper reads the name back
    // from the object to show that it was really applied.
    object->setNameWithCount(name);
    return toUtf8(object->getName());
}

TEST_F(CommonOperationsTest, Identity) {
    EXPECT_EQ(load->getInterfaceName(), u"ZEL.VOM.IVOMForceMomentLoad");
    EXPECT_THAT(toUtf8(load->getNameWithGUID()), testing::EndsWith(std::to_string(load->getInternalID()) + "}"));
    EXPECT_TRUE(load->compareGUID(load));
    EXPECT_FALSE(load->compareGUID(set));
    // An empty handle compares as unequal and raises no error.
    EXPECT_FALSE(load->compareGUID({}));
    EXPECT_EQ(load->compareGUIDs(set->getGUID(), load->getGUID()), -1);
    EXPECT_THAT(set->openObjectByGUID(load->getGUID()), isObject(load));
    EXPECT_FALSE(set->openObjectByGUID({}));
}

TEST_F(CommonOperationsTest, OnlyTablesHaveNoCore) {
    const ObjectHandle table = create(TypeNames::dynamicLoadTimeHistory);
    EXPECT_TRUE(table->isDynamicObject());
    EXPECT_FALSE(table->isCoreObject());
    EXPECT_FALSE(table->getCoreObject());
    EXPECT_FALSE(table->hasChildren());
    EXPECT_TRUE(load->isCoreObject());
    // The way from an object to its core and back ends at the same object.
    EXPECT_THAT(host.getObjectFactory()->getObjectForPersistentObject(load->getCoreObject()), isObject(load));
}

TEST_F(CommonOperationsTest, Tree) {
    const ObjectHandle gravity = create(TypeNames::gravity, u"");
    EXPECT_THAT(load->getParent(), isObject(set));
    EXPECT_THAT(load->getModel(), isObject(model));
    EXPECT_THAT(model->getModel(), isObject(model));
    EXPECT_EQ(PersistentHandle(load->getContainer()).get(), set->getCoreObject().get());
    EXPECT_THAT(model->getChildrenByType(TypeNames::gravity), ElementsAre(isObject(gravity)));
    EXPECT_THAT(model->getChildrenByTypeID(set->getTypeID()), ElementsAre(isObject(set)));
    // The load is a grandchild of the model, and this query looks at direct children. The
    // contained-object queries below do find it.
    EXPECT_FALSE(model->hasChildrenOfTypeID(load->getTypeID()));
    EXPECT_THAT(model->findChild(gravity->getTypeID(), u""), isObject(gravity));
    // An empty name is no wildcard: the model has a child of this type, but it is called "Set".
    EXPECT_FALSE(model->findChild(set->getTypeID(), u""));
    // A parent comes before its children, and a subtree is finished before the next sibling
    // starts.
    EXPECT_THAT(model->getContainedObjects(), ElementsAre(isObject(set), isObject(load), isObject(gravity)));
    EXPECT_THAT(model->getContainedObjectsByType(TypeNames::forceMoment), ElementsAre(isObject(load)));
}

TEST_F(CommonOperationsTest, TreeDeeperThanTheStackIsWalkedAndDeleted) {
    // With one call per level, a recursive walk or deletion would need 100,000 nested calls and
    // could exhaust the stack.
    constexpr std::size_t depth = 100'000;
    ObjectHandle top = set; // Built upwards, because a move checks every ancestor of the new parent.
    std::string path = "Model";
    for (std::size_t level = 0; level < depth; ++level) {
        const ObjectHandle outer = create(TypeNames::loadDefinitionSet, u"S");
        // The exchange makes outer the new top and returns the old one, which then moves beneath
        // it.
        std::exchange(top, outer)->reParent(outer);
        path += "/S";
    }
    const ObjectHandle last = create(TypeNames::forceMoment);

    EXPECT_TRUE(toUtf8(load->getFullName()) == path + "/Set/Push"); // Too long to print.
    EXPECT_THAT(load->getModel(), isObject(model));
    EXPECT_THAT(model->getContainedObjectsByType(TypeNames::forceMoment), ElementsAre(isObject(load), isObject(last)));
    const IVOMObjectSequence all = model->getContainedObjects();
    // The three extra objects are set, load and last. The new sets fill positions 0 to depth - 1,
    // so the original set is found at depth.
    ASSERT_EQ(all.size(), depth + 3);
    EXPECT_THAT(all[0], isObject(top));
    EXPECT_THAT(all[depth], isObject(set));

    erase(top);
    EXPECT_THAT(model->getContainedObjects(), ElementsAre(isObject(last)));
}

TEST_F(CommonOperationsTest, RenamedObjectIsOpenedByItsNewNameOnly) {
    create(TypeNames::gravity, u"Taken");
    UnicodeString name = u"Taken";
    set->setNameWithCount(name);
    // The name is taken by an object of another type, so uniqueness does not stop at the type.
    EXPECT_EQ(name, u"Taken 2");
    // The object asks for the name it already has. Its own name must not count as taken, or it
    // would move on to another number.
    set->setNameWithCount(name);
    EXPECT_THAT(set->getManager()->openObject(u"Taken 2", model), isObject(set));
    EXPECT_THROW(set->getManager()->openObject(u"Set", model), ZELSystemException_22);
}

TEST_F(CommonOperationsTest, CountedNameTakesTheNextNumber) {
    create(TypeNames::gravity, u"Load");
    // Counting starts at 2 because the plain "Load" stands for the first.
    for (int number = 2; number <= 70; ++number)
        ASSERT_EQ(nameWithCount(create(TypeNames::gravity, u"Load")), "Load " + std::to_string(number));
}

TEST_F(CommonOperationsTest, CountedNameIsFreeWhateverTheGaps) {
    Lines taken{"Load", "Load 0", "Load 1", "Load 3", "Load 6", "Load 7"};
    // The loop adds 2, 4, 8 and so on up to 2^63; the next doubling wraps to 0 and ends it. A
    // search that probes by doubling thus meets a taken name at every step.
    for (std::uint64_t power = 2; power != 0; power *= 2)
        taken.push_back("Load " + std::to_string(power));
    for (const std::string& name : taken)
        create(TypeNames::gravity, fromUtf8(name));

    for (int round = 0; round < 10; ++round) {
        const std::string name = nameWithCount(create(TypeNames::gravity, u""));
        // The name has to be free but need not have the lowest free number.
        ASSERT_THAT(taken, testing::Not(testing::Contains(name)));
        taken.push_back(name);
    }
}

TEST_F(CommonOperationsTest, Tags) {
    load->setTag(u"kept", ZELAny_22_3(1));
    load->setTag(u"dropped", ZELAny_22_3(2));
    load->removeTag(u"dropped");
    EXPECT_TRUE(load->getTag(u"dropped").isEmpty());
    EXPECT_THAT(load->getTag(u"kept").getIf<int>(), testing::Pointee(1));

    // The old entry must vanish, because getTags() replaces the contents instead of appending.
    ZELSequence<UnicodeString> names{u"stale"};
    ZELSequence<ZELAny_22_3> values;
    load->getTags(names, values);
    EXPECT_THAT(names, ElementsAre(u"kept"));
    EXPECT_EQ(values.size(), 1U);
}

TEST_F(CommonOperationsTest, DisplayAttributes) {
    load->setDisplayColor(1);
    load->setDisplayVisibility(2);
    load->setDisplayRenderStyle(3);
    load->setDisplayTransparency(4);
    // Setting a value also raises its flag, so the flags can be lowered only after the values are
    // set. Visibility and transparency are left alone and stay true.
    load->setColorSetFlag(false);
    load->setRenderStyleSetFlag(false);
    EXPECT_EQ(load->getDisplayAttributes(), (DisplayAttributes{1, 2, 3, 4, false, true, false, true}));

    // The whole structure is replaced: the earlier values 2, 3 and 4 are gone, and the color set
    // here does not raise its flag.
    load->setDisplayAttributes({.color = 9, .transparencySet = true});
    load->setVisibilitySetFlag(true);
    load->setTransparencySetFlag(false);
    EXPECT_EQ(load->getDisplayAttributes(), (DisplayAttributes{.color = 9, .visibilitySet = true}));
}

TEST_F(CommonOperationsTest, GenericAttributesAreTheTypedOnes) {
    load->setAttribute(u"Description", ZELAny_22_3(UnicodeString(u"text")));
    load->setVariableArrayAttribute(u"List", ZELAny_22_3(ArrayPtr1<int>{1, 2}));
    EXPECT_EQ(load->getDescription(), u"text");
    EXPECT_THAT(load->getAttribute(u"Description").getIf<UnicodeString>(), testing::Pointee(UnicodeString(u"text")));
    EXPECT_THAT(load->getVariableArrayAttribute(u"List").getIf<ArrayPtr1<int>>(), testing::Pointee(ElementsAre(1, 2)));
    EXPECT_TRUE(load->getAttribute(u"Missing").isEmpty());

    EXPECT_THAT([&] { load->getVariableArrayAttribute(u"Description"); }, raises(HasSubstr("not a variable array")));
    // A plain write cannot replace an array, and the refused value leaves the list as the printout
    // below shows it.
    EXPECT_THROW(load->setAttribute(u"List", ZELAny_22_3(1.0F)), ZELSystemException_22);
    // The argument 1 appears as one leading blank on each line.
    EXPECT_THAT(outputOf([&] { load->printAttributes2(1); }), ElementsAre(" Description = \"text\"", " List = [1, 2]"));
}

} // namespace
} // namespace ZEL::Tests
