#pragma once

#include "support/Client.h"

// Objects as older versions stored them, each named "Old", and the means to upgrade them.

namespace ZEL::Tests {

/// A scalar load of version 40. Each value that is given has its set flag on.
struct OldScalar {
    std::string quantity = "Force"; ///< Or "Moment".
    std::optional<FloatValue3> direction = {};
    std::optional<FloatValue> scaleFactor = {};
    std::optional<ObjectHandle> variance = {};
};

ObjectHandle storeOldScalar(Client& client, const OldScalar& scalar);

/// A variance table with the values 0, 1 and 10, 20.
ObjectHandle newVariance(Client& client, std::optional<FloatValue> xUnits, std::optional<FloatValue> yUnits = {});

/// A frequency table of version 6040.
ObjectHandle storeOldFrequencyTable(Client& client);

/// A set of version 130 that lists the loads.
ObjectHandle storeOldSet(Client& client, const std::vector<ObjectHandle>& loads);

/// Upgrades the object as one of that version. The output sequence starts with the model in it, so
/// that a test can tell whether it was changed.
Host::UpgradeOutcome upgradeFrom(Client& client, const ObjectHandle& old, std::uint32_t version,
                                 const std::string& versionText = "7.0");

/// Matches the outcome of `upgradeFrom` if it is the error result with that text, and the output is unchanged.
testing::Matcher<Host::UpgradeOutcome> failsWith(const std::string& className,
                                                 const testing::Matcher<std::string>& text);

/// Matches a success whose output is unchanged.
testing::Matcher<Host::UpgradeOutcome> succeedsInPlace();

/// The one object that a successful upgrade reported. Raises if there is not exactly one.
ObjectHandle successorOf(const Host::UpgradeOutcome& outcome);

} // namespace ZEL::Tests

namespace ZEL::Host {
std::ostream& operator<<(std::ostream& stream, const UpgradeOutcome& outcome);
} // namespace ZEL::Host
