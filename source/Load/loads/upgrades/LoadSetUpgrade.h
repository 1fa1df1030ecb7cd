#pragma once

#include "loads/upgrades/Upgrade.h"

namespace ZEL::VOM {

class LoadDefinitionSet;

/// Replaces a set of version 130, which listed its loads, with one that has them as children.
/// Gives `set` the load type of its first load at version 140.
ZELResult_22_3 upgradeLoadSet(const Upgrade& upgrade, LoadDefinitionSet& set);

} // namespace ZEL::VOM
