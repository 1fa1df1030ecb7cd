#pragma once

#include "loads/upgrades/Upgrade.h"

namespace ZEL::VOM {

/// Derives the set flags of a uniform load of version 450 from its stored values. At any other version it upgrades
/// the coordinate system instead.
ZELResult_22_3 upgradeDistributedFlags(const Upgrade& upgrade);

} // namespace ZEL::VOM
