#pragma once

#include "loads/upgrades/Upgrade.h"

namespace ZEL::VOM {

/// Replaces a frequency table of version 6040, and points the loads that use it to the new one.
ZELResult_22_3 upgradeFrequencyTable(const Upgrade& upgrade);

} // namespace ZEL::VOM
