/*
 * Checks how a load definition set keeps its loads as children and holds them to one load type.
 * Adding a load to an empty set records the type of that load, and later additions are compared
 * with it before the load is moved. Creating a load through the set skips that comparison. The
 * type outlives the loads and is cleared separately, which is possible only once no loads are
 * left.
 */
#include "support/Client.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

using SetHandle = ZELSmartPointer<IVOMLoadDefinitionSetInterface>;

class LoadDefinitionSetTest : public ClientTest {
protected:
    SetHandle newSet() { return create(TypeNames::loadDefinitionSet, u"Set"); }

    const SetHandle set = newSet();
};

TEST_F(LoadDefinitionSetTest, EmptySetTakesTheTypeOfItsFirstLoad) {
    // Classes missing from this map are expected to give type 0.
    const std::map<std::string, std::uint32_t> typesOtherThanZero{
        {"DynamicForceMoment", 1},      {"ForceMoment", 1},          {"ScalarMoment", 1},   {"ScalarForce", 1},
        {"DynamicConcentratedLoad", 1}, {"EnforcedDisplacement", 2}, {"EnforcedMotion", 2}, {"VariablePressure", 4}};
    for (const TypeFacts& type : allTypes) {
        // The two uniform loads are left to the next test, because their load type depends on a
        // stored attribute.
        if (type.loadType < 0 || type.is("UniformDistributedLoad") || type.is("DynamicUniformDistributedLoad"))
            continue;
        // Each load needs a new set, since the first load added settles the type.
        const SetHandle fresh = newSet();
        const LoadHandle load = create(type.typeName);
        // The type and its flag are written before the load is moved. The load then goes to the
        // end of the children.
        EXPECT_THAT(journal({"write", "setParent"}, [&] { fresh->addLoadDefinition(load); }),
                    ElementsAre("writeAttribute LoadType UInt32", "writeSetFlag 3 on", "setParent at end"));
        const auto listed = typesOtherThanZero.find(type.className);
        EXPECT_EQ(fresh->getLoadType(), listed != typesOtherThanZero.end() ? listed->second : 0) << type.className;
        EXPECT_THAT(load->getParent(), isObject(fresh));
    }
}

TEST_F(LoadDefinitionSetTest, UniformLoadCountsByItsOwnType) {
    for (const std::string className : {"UniformDistributedLoad", "DynamicUniformDistributedLoad"}) {
        // The load is stored directly so that its Type attribute can hold a chosen number, even
        // one that the set refuses.
        const auto typeFor = [&](std::int64_t stored) {
            const SetHandle fresh = newSet();
            fresh->addLoadDefinition(
                store({.className = fromUtf8("Load::" + className), .attributes = {{u"Type", stored}}}));
            return fresh->getLoadType();
        };
        // A stored 1 counts as load type 3, while 2 and 3 both count as 1. A stored 0 raises an
        // error that names the class.
        EXPECT_THAT((std::array{typeFor(1), typeFor(2), typeFor(3)}), ElementsAre(3, 1, 1));
        EXPECT_THAT([&] { typeFor(0); }, raises("Illegal value for " + className + "Type."));
    }
}

TEST_F(LoadDefinitionSetTest, LoadOfAnotherTypeIsRefusedAndStaysWhereItWas) {
    // Types 4 and 7 are both reported as LOAD_UNDEFINED, yet a set that holds either number still
    // refuses the load.
    for (const auto& [type, text] : {std::pair{1U, "LOAD_FORCE_MOMENT"},
                                     {3U, "LOAD_UNIFORM_PRESSURE"},
                                     {4U, "LOAD_UNDEFINED"},
                                     {7U, "LOAD_UNDEFINED"}}) {
        const SetHandle typed = newSet();
        typed->setLoadType(type);
        const LoadHandle load = create(TypeNames::enforcedMotion);
        EXPECT_THAT([&] { typed->addLoadDefinition(load); },
                    raises(std::string("LoadDefinitionSet::addLoadDefinition, Cannot add load type: "
                                       "LOAD_ENFORCED_MOTION to LoadDefinitionSet with load type: ") +
                           text));
        // The load was created under the model and is still there, so the refusal comes before the
        // move.
        EXPECT_THAT(load->getParent(), isObject(model));
    }
}

TEST_F(LoadDefinitionSetTest, CreatesSevenTypesWithoutLookingAtItsOwn) {
    // The set is given a type first, to show that loads of other types are created all the same
    // and that the type does not change.
    set->setLoadType(LOAD_ENFORCED_MOTION);
    for (const TypeFacts& type : allTypes) {
        // A type that is refused has only its message checked here. Which seven succeed is settled
        // by the list of children below, in the order of allTypes.
        try {
            EXPECT_TRUE(set->createLoadDefinition(type.typeName, u"L"));
        } catch (const ZELUserException_22& error) {
            EXPECT_EQ(error.getText(),
                      std::string("LoadDefinitionSet::createLoadDefinition(), unsupported Load type ") + type.typeName);
        }
    }
    EXPECT_THAT(childrenOf(set),
                ElementsAre("Load::DynamicForceMoment L", "Load::DynamicUniformDistributedLoad L",
                            "Load::EnforcedDisplacement L", "Load::EnforcedMotion L", "Load::ForceMoment L",
                            "Load::UniformDistributedLoad L", "Load::VariablePressure L"));
    EXPECT_EQ(set->getLoadType(), LOAD_ENFORCED_MOTION);

    // When the host skips the creation, the caller gets an empty handle and no exception.
    rule(Verdict::Skip, "createTypedObject");
    EXPECT_FALSE(set->createLoadDefinition(TypeNames::forceMoment, u"L"));
}

TEST_F(LoadDefinitionSetTest, LoadsAreTheChildrenThatAreLoadsInOrder) {
    const LoadHandle first = set->createLoadDefinition(TypeNames::forceMoment, u"A");
    // The region becomes a child of the set too, but the list of loads must leave it out.
    host.createRegion(u"No load", set);
    const LoadHandle second = create(TypeNames::scalarForce);
    set->addLoadDefinition(second);
    set->addLoadDefinition(first); // A child already, so it keeps its place.
    // Both adding and removing accept an empty handle and do nothing.
    set->addLoadDefinition({});
    set->removeLoadDefinition({});
    EXPECT_THAT(set->getLoadDefinitions(), ElementsAre(isObject(first), isObject(second)));

    set->removeLoadDefinition(first);
    // A load that is no longer a child cannot be removed again, and the call raises.
    EXPECT_THROW(set->removeLoadDefinition(first), VOMException);
    // Having left the set, the first load returns at the end, behind the second.
    set->addLoadDefinition(first);
    EXPECT_THAT(set->getLoadDefinitions(), ElementsAre(isObject(second), isObject(first)));

    // Clearing removes the region as well, so no children remain, but the load type stays.
    set->clearAllLoadDefinitions();
    EXPECT_FALSE(set->hasChildren());
    EXPECT_EQ(set->getLoadType(), LOAD_FORCE_MOMENT);
}

TEST_F(LoadDefinitionSetTest, TypeIsSetOnlyWhileUndefinedAndClearedOnlyWithoutLoads) {
    // Setting the undefined type on a new set leaves the flag off, so a real type can still be set
    // afterwards.
    set->setLoadType(LOAD_UNDEFINED);
    EXPECT_FALSE(set->checksetLoadType());
    set->setLoadType(3);
    EXPECT_TRUE(set->checksetLoadType());
    // Repeating the current type is accepted without a write, while a different one raises.
    EXPECT_THAT(writes([&] { set->setLoadType(3); }), IsEmpty());
    EXPECT_THAT([&] { set->setLoadType(2); },
                raises("LoadDefinitionSet::setLoadType, LoadType can only be set when current load type is "
                       "LOAD_UNDEFINED"));

    // A force moment is created although the set holds type 3. Its presence alone is what blocks
    // the clearing.
    const LoadHandle load = set->createLoadDefinition(TypeNames::forceMoment, u"A");
    EXPECT_THAT(
        [&] { set->clearsetLoadType(); },
        raises("LoadDefinitionSet::clearsetLoadType, LoadType can only be cleared when there are no loads set"));
    set->removeLoadDefinition(load);
    set->clearsetLoadType();
    // After clearing, the attribute is still stored, with the value 0, and no flag is on.
    EXPECT_THAT(describe(set), ElementsAre(testing::_, "LoadType = 0", "flags"));
}

TEST_F(LoadDefinitionSetTest, FailuresOfTheHostAreRaised) {
    rule(Verdict::Fail, "setParent");
    EXPECT_THROW(set->addLoadDefinition(create(TypeNames::forceMoment)), VOMException);
    // The type is recorded before the move, so it remains even though the load never joined the
    // set.
    EXPECT_EQ(set->getLoadType(), LOAD_FORCE_MOMENT);

    // The rule against setParent still applies here, so this creation must not depend on that
    // operation.
    set->createLoadDefinition(TypeNames::forceMoment, u"A");
    // A new rule replaces the one before, so a single operation fails in each round: first the
    // search for children, then their removal.
    for (const char* operation : {"findChildren", "removeChild"}) {
        rule(Verdict::Fail, operation);
        EXPECT_THAT([&] { set->clearAllLoadDefinitions(); }, raises<VOMException>(HasSubstr(operation)));
    }
}

TEST_F(LoadDefinitionSetTest, ObjectsWithoutACoreAreRefused) {
    const auto complaint = raises(HasSubstr("without a core object"));
    // The core object is needed on both sides: here the load lacks it, and below the set does.
    EXPECT_THAT([&] { set->addLoadDefinition(store({.className = TypeNames::gravity, .extendsCore = false})); },
                complaint);
    const SetHandle coreless = store({.className = TypeNames::loadDefinitionSet, .extendsCore = false});
    EXPECT_THAT([&] { coreless->clearAllLoadDefinitions(); }, complaint);
}

} // namespace
} // namespace ZEL::Tests
