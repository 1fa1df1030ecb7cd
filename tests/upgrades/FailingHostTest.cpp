// What every converting upgrade must do when the host lets it down.

#include "support/OldModels.h"

namespace ZEL::Tests {
namespace {

// One converting upgrade: a function that stores the old object in a given client, the version to
// upgrade it from, and the short class name that an error result must carry.
struct Scenario {
    const char* name;
    const char* className;
    std::uint32_t version;
    // A plain function pointer takes both the named functions and the lambdas below, as long as
    // those capture nothing.
    ObjectHandle (*storeOld)(Client&);
};

// The test names are made from this output, so each scenario name must be unique and consist of
// letters, digits and underscores.
std::ostream& operator<<(std::ostream& stream, const Scenario& scenario) { return stream << scenario.name; }

// Gives the load a direction, scale factor, description and coordinate system, so that the
// conversion has several values to carry over. Unit::None leaves the variance out; another unit
// becomes the x unit of a variance table.
ObjectHandle fullScalar(Client& client, const char* quantity, Unit variesOver) {
    const LoadHandle old = storeOldScalar(client, {quantity, someDirection, valueIn(Unit::Newton, 2)});
    old->setDescription(u"text");
    old->setCoordinateSystem(client.newCoordinateSystem());
    if (variesOver != Unit::None)
        old->setVariance(newVariance(client, valueIn(variesOver, 1), valueIn(Unit::Newton, 1)));
    return old;
}

/// The referrers have no bindings yet, as after reading a file.
ObjectHandle tableInUse(Client& client) {
    ObjectHandle old = storeOldFrequencyTable(client);
    const PersistentHandle target = old->getDynObject();
    // Flag 16 belongs to FreqDataFY, as the six components count up from 15 for FX. The enforced
    // motion below keeps its reference in an array, the other two keep a single one.
    client.host.storeObject({TypeNames::dynamicForceMoment, u"A", client.model, {{u"FreqDataFY", target}}, {16}});
    client.host.storeObject(
        {TypeNames::dynamicUniformDistributedLoad, u"B", client.model, {{u"FreqData", target}}, {7}});
    client.host.storeObject(
        {TypeNames::enforcedMotion, u"C", client.model, {{u"FreqData", IPODynamicArray{target}}}, {7}});
    return old;
}

// With two loads, a failure can also strike after the first has been dealt with and before the
// second.
ObjectHandle setOfTwo(Client& client) {
    return storeOldSet(client, {client.create(TypeNames::forceMoment), client.create(TypeNames::scalarForce)});
}

const std::vector<Scenario> scenarios{
    {"StaticForce", "ScalarForce", 40, [](Client& client) { return fullScalar(client, "Force", Unit::None); }},
    {"ForceOverTime", "ScalarForce", 40, [](Client& client) { return fullScalar(client, "Force", Unit::Second); }},
    {"MomentOverFrequency", "ScalarMoment", 40,
     [](Client& client) { return fullScalar(client, "Moment", Unit::Hertz); }},
    {"FrequencyTable", "DynamicLoadFrequencyDependence", 6040, tableInUse},
    {"Set", "LoadDefinitionSet", 130, setOfTwo},
};

/// A fresh host with the old object of a scenario.
struct Rehearsal : Client {
    // The client base is complete by the time the scenario stores its object in it.
    explicit Rehearsal(const Scenario& scenario) : version(scenario.version), old(scenario.storeOld(*this)) {}

    Host::UpgradeOutcome upgrade() {
        Host::UpgradeOutcome outcome{{}, {model}};
        outcome.result = old->objectUpgrade("7.0", version, stored, outcome.newObjects);
        // The monitor has to go before the object is described, or the check itself could be
        // counted or disturbed.
        host.setMonitor({});
        EXPECT_EQ(describe(old), before) << "the old object has changed";
        return outcome;
    }

    std::vector<Lines> wholeModel() const {
        std::vector<Lines> objects;
        for (const ObjectHandle& object : model->getContainedObjects())
            objects.emplace_back(describe(object)).push_back(toUtf8(object->getFullName()));
        return objects;
    }

    // The order of these members matters: the last two are initialised from the old object, so it
    // has to be declared before them.
    std::uint32_t version;
    ObjectHandle old;
    PersistentHandle stored = old->getDynObject();
    Lines before = describe(old);
};

/// Gives the verdict on the first operation that `counts`, then on the second, and so on, each time in a fresh host.
/// Each outcome must be the error result or a complete success.
void disturbEachInTurn(const Scenario& scenario, Verdict verdict, bool (*counts)(const Host::HostOperation&)) {
    // This run sets the standard for the others. If it yields no successor, it raises and the loop
    // does not start.
    Rehearsal undisturbed(scenario);
    const Lines successor = describe(successorOf(undisturbed.upgrade()));

    int disturbed = 0;
    // The number of counted operations is not known beforehand, so the loop ends with the first
    // run that does not get as far as its target. With five such operations, runs 1 to 5 are
    // disturbed, and run 6 sees only five and is the last.
    for (bool reached = true; reached;) {
        SCOPED_TRACE("operation " + std::to_string(++disturbed));
        Rehearsal rehearsal(scenario);
        int seen = 0;
        // Set only after the rehearsal has stored its object, so that those operations are not
        // counted.
        rehearsal.host.setMonitor([&](const Host::HostOperation& operation) {
            // The count rises only for operations that qualify, and the equality disturbs just one
            // of them. Later ones proceed as normal.
            return counts(operation) && ++seen == disturbed ? verdict : Verdict::Proceed;
        });
        const Host::UpgradeOutcome outcome = rehearsal.upgrade();
        reached = seen >= disturbed;

        // The last run is undisturbed and has to succeed. A disturbed run may succeed too, but
        // then its model must equal the undisturbed one, so a half-finished upgrade cannot pass as
        // a success.
        if (outcome.result.isOk() || !reached) {
            EXPECT_EQ(describe(successorOf(outcome)), successor);
            EXPECT_EQ(rehearsal.wholeModel(), undisturbed.wholeModel());
        } else {
            EXPECT_THAT(outcome, failsWith(scenario.className, testing::Not(IsEmpty())));
        }
    }
    // The counter ends one above the number of operations seen, so this asks for at least three.
    EXPECT_GT(disturbed, 3) << "the monitor saw next to nothing";
}

using FailingHostTest = testing::TestWithParam<Scenario>;

TEST_P(FailingHostTest, AnyOperationMayFail) {
    disturbEachInTurn(GetParam(), Verdict::Fail, [](const Host::HostOperation&) { return true; });
}

TEST_P(FailingHostTest, ReferenceThatWrapsToNothingIsNotTakenForAnEmptyOne) {
    disturbEachInTurn(GetParam(), Verdict::Skip, [](const Host::HostOperation& operation) {
        // A referrer that comes back empty is passed over on purpose.
        const Lines referrers{"Load::DynamicForceMoment", "Load::DynamicUniformDistributedLoad",
                              "Load::EnforcedMotion"};
        // Skipping a referrer gives a success in which that load still refers to the old table,
        // which would not match the undisturbed model.
        return operation.name == "getObjectForPersistentObject" && std::ranges::count(referrers, operation.detail) == 0;
    });
}

TEST_P(FailingHostTest, NoBindingForTheOldObjectIsAnError) {
    Rehearsal rehearsal(GetParam());
    rehearsal.rule(Verdict::Skip, "getObjectForPersistentObject");
    EXPECT_THAT(rehearsal.upgrade(), failsWith(GetParam().className, HasSubstr("gave no object")));
}

TEST_P(FailingHostTest, OldObjectWithoutAParentIsAnError) {
    Rehearsal rehearsal(GetParam());
    // The conversion creates its replacement in the parent of the old object, so without a parent
    // it has to stop with an error.
    requireOk(
        ZELSmartPointer<IGenericContainerInterface>(rehearsal.model->getCoreObject())->removeChild(rehearsal.stored));
    EXPECT_THAT(rehearsal.upgrade(), failsWith(GetParam().className, HasSubstr("has no parent")));
}

// A skipped creation gives nothing but is no failure. The upgrade then has to leave the whole
// model as it was, including references to the old object and the places of the loads.
TEST_P(FailingHostTest, NoReplacementAtAllIsASuccessThatChangesNothing) {
    Rehearsal rehearsal(GetParam());
    const auto untouched = rehearsal.wholeModel();
    rehearsal.rule(Verdict::Skip, "createTypedObject");
    EXPECT_THAT(rehearsal.upgrade(), succeedsInPlace());
    EXPECT_EQ(rehearsal.wholeModel(), untouched);
}

// The scenario name ends the test name, as in
// Upgrades/FailingHostTest.AnyOperationMayFail/StaticForce.
INSTANTIATE_TEST_SUITE_P(Upgrades, FailingHostTest, testing::ValuesIn(scenarios), testing::PrintToStringParamName());

} // namespace
} // namespace ZEL::Tests
