/*
 * Stores objects the way old versions left them, runs the upgrade on them and judges the outcome.
 * The store functions write class names, attributes and set flags directly through the client, so
 * the setters of the load classes take no part. The upgrade gets an output sequence that already
 * holds the model. The matchers and the search for a successor rely on that seed: an output that
 * still holds just the model means that the upgrade reported no new object.
 */
#include "support/OldModels.h"

std::ostream& ZEL::Host::operator<<(std::ostream& stream, const UpgradeOutcome& outcome) {
    return stream << outcome.result.toString(0, 1) << ", with " << outcome.newObjects.size() << " in the output";
}

namespace ZEL::Tests {
namespace {

using Host::UpgradeOutcome;
using testing::AllOf;
using testing::Field;
using testing::Property;

// The size alone is not enough, since a single replacement also gives one entry. Only the model
// narrows to this interface.
bool outputIsUnchanged(const UpgradeOutcome& outcome) {
    return outcome.newObjects.size() == 1 && tryNarrow<IVOMModelInterface>(outcome.newObjects[0]);
}

} // namespace

ObjectHandle storeOldScalar(Client& client, const OldScalar& scalar) {
    // The quantity goes into the class name and two of the keys: "Moment" gives
    // Load::ScalarMoment, MomentDirection and MomentScaleFactor.
    Host::StoredForm form{.className = fromUtf8("Load::Scalar" + scalar.quantity), .name = u"Old"};
    // Adds a value and its flag together, so a field that is not given leaves neither behind.
    const auto add = [&](const std::string& key, std::uint8_t flag, const AttributeValue& value) {
        form.attributes.push_back({fromUtf8(key), value});
        form.setFlags.push_back(flag);
    };
    if (scalar.direction)
        add(scalar.quantity + "Direction", 2, std::vector(scalar.direction->begin(), scalar.direction->end()));
    if (scalar.scaleFactor)
        add(scalar.quantity + "ScaleFactor", 3, *scalar.scaleFactor);
    // A given but null variance is not the same as none: it stores an empty reference and still
    // turns flag 5 on.
    if (scalar.variance)
        add("Variance", 5, *scalar.variance ? (*scalar.variance)->getDynObject() : PersistentHandle());
    return client.store(form);
}

ObjectHandle newVariance(Client& client, std::optional<FloatValue> xUnits, std::optional<FloatValue> yUnits) {
    return client.host.createRealRealTable(u"Variance", client.model, {{0, 1}, xUnits}, {{10, 20}, yUnits});
}

ObjectHandle storeOldFrequencyTable(Client& client) {
    return client.store({.className = u"Load::DynamicLoadFrequencyDependence",
                         .name = u"Old",
                         .attributes = {{u"Frequencies", ArrayPtr1<double>{5, 50}},
                                        {u"RealComponents", ArrayPtr1<double>{1, 2}},
                                        {u"FrequencyUnits", valueIn(Unit::Hertz, 1)},
                                        {u"LoadUnits", valueIn(Unit::Newton, 1)},
                                        {u"PhaseValues", ArrayPtr1<double>{3, 4}}},
                         .extendsCore = false});
}

ObjectHandle storeOldSet(Client& client, const std::vector<ObjectHandle>& loads) {
    std::vector<PersistentHandle> entries;
    entries.reserve(loads.size());
    // A null handle becomes an empty entry, so the stored list keeps its length and order.
    for (const ObjectHandle& load : loads)
        entries.push_back(load ? load->getDynObject() : PersistentHandle());
    return client.store({.className = u"Load::LoadDefinitionSet",
                         .name = u"Old",
                         .attributes = {{u"LoadDefinitions", IPODynamicArray(entries)}, {u"LoadType", 1U}},
                         .setFlags = {3}});
}

UpgradeOutcome upgradeFrom(Client& client, const ObjectHandle& old, std::uint32_t version,
                           const std::string& versionText) {
    UpgradeOutcome outcome{{}, {client.model}};
    outcome.result = old->objectUpgrade(versionText, version, old->getDynObject(), outcome.newObjects);
    return outcome;
}

// Expects exactly two parameters, the first built from the class name: "Gravity" gives
// "Gravity::objectUpgrade".
testing::Matcher<UpgradeOutcome> failsWith(const std::string& className, const testing::Matcher<std::string>& text) {
    return AllOf(
        testing::Truly(outputIsUnchanged),
        Field(&UpgradeOutcome::result,
              AllOf(Property(&ZELResult_22_3::getResultCode, 108), Property(&ZELResult_22_3::getMessageId, 108),
                    Property(&ZELResult_22_3::getParams, ElementsAre(className + "::objectUpgrade", text)))));
}

testing::Matcher<UpgradeOutcome> succeedsInPlace() {
    return AllOf(testing::Truly(outputIsUnchanged),
                 Field(&UpgradeOutcome::result, Property(&ZELResult_22_3::isOk, true)));
}

ObjectHandle successorOf(const UpgradeOutcome& outcome) {
    // An upgrade that did nothing also succeeds with one entry, the seeded model, so that case has
    // to be ruled out separately.
    if (!outcome.result.isOk() || outcome.newObjects.size() != 1 || outputIsUnchanged(outcome))
        throw std::runtime_error("No single successor: " + testing::PrintToString(outcome));
    return outcome.newObjects[0];
}

} // namespace ZEL::Tests
