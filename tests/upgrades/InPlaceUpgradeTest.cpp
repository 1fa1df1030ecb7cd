/*
 * Checks the upgrades that change an object where it stands and report no replacement. One depends
 * on the version text 8.8.1 and stores the coordinate system reference again; the other depends on
 * version 450 and derives the set flags of uniform loads. Several tests run through the table of
 * all types and work out from each row whether a step applies. They compare the recorded writes,
 * because an object can look the same before and after.
 */
#include "support/OldModels.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

// The only write of the 8.8.1 step. No set flag is written with it.
const std::string storedAnew = "writeAttribute CoordinateSystem reference silent 0";

// These types neither rewrite the reference nor trace the call. DummyLoad does have a coordinate
// system, so the number in its row would not be enough to exclude it.
bool leavesUpgradesToTheObjectModel(const TypeFacts& type) {
    return type.is("DummyLoad") || type.is("DynamicLoadTimeHistory") || type.is("VariablePressure");
}

class InPlaceUpgradeTest : public ClientTest {
protected:
    // Turns no set flag on, so a flag that is on after an upgrade was put there by the upgrade.
    ObjectHandle storeWithSystem(const UnicodeString& className, const ObjectHandle& target) {
        return store({.className = className, .attributes = {{u"CoordinateSystem", target->getDynObject()}}});
    }

    Lines writesOfUpgrade(const ObjectHandle& object, std::uint32_t version, const std::string& versionText) {
        // Also checks for success, which leaves the callers with only the writes to compare.
        return writes([&] { EXPECT_THAT(upgradeFrom(*this, object, version, versionText), succeedsInPlace()); });
    }

    const CoordSystemHandle system = newCoordinateSystem();
};

TEST_F(InPlaceUpgradeTest, Version881StoresTheCoordinateSystemAnewWithIndexZero) {
    for (const TypeFacts& type : allTypes) {
        SCOPED_TRACE(type.className);
        const bool applies = type.coordinateSystem >= 0 && !leavesUpgradesToTheObjectModel(type);
        const ObjectHandle object = storeWithSystem(type.typeName, system);
        const Lines before = describe(object);
        EXPECT_EQ(writesOfUpgrade(object, 12, "8.8.1"), applies ? Lines{storedAnew} : Lines{});
        // The description does not show the index of a reference, so the recorded write is the
        // only sign of this step.
        EXPECT_EQ(describe(object), before);
        // A longer number, a trailing space, a shorter number and an empty text: the version text
        // has to match exactly.
        for (const char* other : {"8.8.10", "8.8.1 ", "8.8", ""})
            EXPECT_THAT(writesOfUpgrade(object, 12, other), IsEmpty());
        // An object without a coordinate system has nothing to store again.
        EXPECT_THAT(writesOfUpgrade(create(type.typeName), 12, "8.8.1"), IsEmpty());
    }
}

TEST_F(InPlaceUpgradeTest, UpgradedLoadStillLearnsThatItsCoordinateSystemIsDeleted) {
    // Starts with a notifying reference of index 1 and with flag 1 on, the state that the upgrade
    // then overwrites.
    const PersistentHandle stored =
        host.storeObject({.className = TypeNames::gravity,
                          .parent = model,
                          .attributes = {{u"CoordinateSystem", system->getDynObject(), {.notify = true, .index = 1}}},
                          .setFlags = {1},
                          .versionText = "8.8.1"});
    EXPECT_THAT(writes([&] { EXPECT_TRUE(host.upgrade(stored).result.isOk()); }), ElementsAre(storedAnew));
    // The reference is now a silent one with index 0, yet deleting its target must still turn flag
    // 1 off.
    erase(system);
    EXPECT_THAT(flagsOf(host.getObjectFactory()->getObjectForPersistentObject(stored)), IsEmpty());
}

TEST_F(InPlaceUpgradeTest, FrameworkExceptionBecomesTheErrorResult) {
    const ZELSmartPointer<IVOMCoreAccessorInterface> core = host.getObjectFactory();
    for (const TypeFacts& type : allTypes) {
        if (type.coordinateSystem < 0 || leavesUpgradesToTheObjectModel(type))
            continue;
        // The model stands in as the coordinate system: the reference leads to an object, but
        // narrowing that object raises.
        const auto outcome = upgradeFrom(*this, storeWithSystem(type.typeName, model), 12, "8.8.1");
        EXPECT_THAT(outcome, failsWith(type.className, "Cast from interface ZEL.ZELIService to "
                                                       "ZEL.PersistenceFW.CAEData.ICoordSystem failed. Object does not "
                                                       "implement the desired interface."));
        EXPECT_EQ(outcome.result.getContextCode(), core->getErrorContextCode());
    }
}

TEST_F(InPlaceUpgradeTest, OtherExceptionsPassThrough) {
    const ObjectHandle load = create(TypeNames::gravity);
    host.setMonitor([](const Host::HostOperation& operation) {
        // The throw takes on the type of the other branch, so the lambda still returns a verdict.
        // Only framework exceptions become an error result, and this is not one of them.
        return operation.name == "readAttribute" ? throw std::bad_alloc() : Verdict::Proceed;
    });
    EXPECT_THROW(upgradeFrom(*this, load, 12, "8.8.1"), std::bad_alloc);
}

TEST_F(InPlaceUpgradeTest, TracesOnlyAtADebugLevel) {
    for (const TypeFacts& type : allTypes) {
        const ObjectHandle object = create(type.typeName);
        // The highest version sets off no step, and it shows that the number is printed unsigned,
        // as 4294967295.
        const auto upgrade = [&] { upgradeFrom(*this, object, UINT32_MAX); };
        EXPECT_THAT(outputOf(upgrade), IsEmpty());

        const std::string start = std::string(type.className) + "::objectUpgrade method ";
        Lines expected;
        if (!leavesUpgradesToTheObjectModel(type))
            expected.push_back(start + "called with versionIndex = 7.0, localVersion = 4294967295");
        // Only the two scalar types also report that they have completed.
        if (start.starts_with("Scalar"))
            expected.push_back(start + "completed");
        // A negative level turns tracing on as well.
        object->setDebug(-1);
        EXPECT_EQ(outputOf(upgrade), expected);
    }
}

TEST_F(InPlaceUpgradeTest, WithoutAPersistentObjectOnlyThePlainKindsApplyVersion881) {
    // Some types come with the version of their own step, such as 450 or 6040, and others with 12,
    // which has none. With the empty persistent object passed below, neither sort writes anything;
    // gravity alone still applies the 8.8.1 step.
    for (const auto& [typeName, version] : {std::pair{TypeNames::uniformDistributedLoad, 450U},
                                            {TypeNames::dynamicUniformDistributedLoad, 12U},
                                            {TypeNames::scalarForce, 40U},
                                            {TypeNames::scalarMoment, 12U},
                                            {TypeNames::dynamicLoadFrequencyDependence, 6040U},
                                            {TypeNames::loadDefinitionSet, 140U},
                                            {TypeNames::gravity, 12U}}) {
        const ObjectHandle object = storeWithSystem(typeName, system);
        IVOMObjectSequence output;
        const auto upgrade = [&, number = version] {
            EXPECT_TRUE(object->objectUpgrade("8.8.1", number, {}, output).isOk());
        };
        EXPECT_EQ(writes(upgrade), object->getTypeName() == TypeNames::gravity ? Lines{storedAnew} : Lines{});
    }
}

TEST_F(InPlaceUpgradeTest, Version450DerivesTheFlagsOfUniformLoadsAndSkipsVersion881) {
    struct Case {
        std::int64_t type;
        bool hasSystem;
        Lines writes;
    };
    for (const char16_t* typeName : {TypeNames::uniformDistributedLoad, TypeNames::dynamicUniformDistributedLoad}) {
        // Flag 3 is on when the type is above zero, so both 0 and -1 turn it off. Flag 1 follows
        // the presence of a coordinate system. Both are written each time, even when the value is
        // off.
        for (const Case& each : {Case{2, true, {"writeSetFlag 3 on", "writeSetFlag 1 on"}},
                                 Case{1, false, {"writeSetFlag 3 on", "writeSetFlag 1 off"}},
                                 Case{0, true, {"writeSetFlag 3 off", "writeSetFlag 1 on"}},
                                 Case{-1, false, {"writeSetFlag 3 off", "writeSetFlag 1 off"}}}) {
            const LoadHandle load = each.hasSystem ? storeWithSystem(typeName, system) : create(typeName);
            load->setAttribute(u"Type", ZELAny_22_3(each.type));
            // The version text would call for the coordinate system to be stored again, but
            // version 450 takes its place and no such write may appear.
            EXPECT_EQ(writesOfUpgrade(load, 450, "8.8.1"), each.writes);
        }
    }
    // The buckling kind has no step for version 450, so here the 8.8.1 step does apply.
    EXPECT_THAT(writesOfUpgrade(storeWithSystem(TypeNames::bucklingUniformDistributedLoad, system), 450, "8.8.1"),
                ElementsAre(storedAnew));
}

TEST_F(InPlaceUpgradeTest, Version450ReturnsAFailedReadAsItIsAndIgnoresACoreObject) {
    // The type can be read, but the coordinate system holds a number where a reference is needed.
    const LoadHandle load = store({.className = TypeNames::uniformDistributedLoad,
                                   .attributes = {{u"Type", std::int64_t{2}}, {u"CoordinateSystem", 1.5}}});
    IVOMObjectSequence output;
    // Passing the core object in place of the persistent one gives a success that sets no flags.
    EXPECT_TRUE(load->objectUpgrade("7.0", 450, load->getCoreObject(), output).isOk());
    EXPECT_THAT(flagsOf(load), IsEmpty());

    // The failed read comes back with its own single parameter, without the name of the upgrade
    // method in front.
    EXPECT_THAT(upgradeFrom(*this, load, 450).result.getParams(), ElementsAre(HasSubstr("\"CoordinateSystem\"")));
    // The type is dealt with first, so its flag stays on although the next read failed. Nothing is
    // rolled back.
    EXPECT_THAT(flagsOf(load), ElementsAre(3));
    load->setAttribute(u"Type", ZELAny_22_3(1.5));
    EXPECT_THAT(upgradeFrom(*this, load, 450).result.getParams(), ElementsAre(HasSubstr("\"Type\"")));
}

} // namespace
} // namespace ZEL::Tests
