#pragma once

#include "loads/upgrades/Upgrade.h"

namespace ZEL::VOM {

/// Stores the coordinate system of a load from version "8.8.1" anew, and leaves any other load alone.
ZELResult_22_3 upgradeCoordinateSystem(const Upgrade& upgrade);

} // namespace ZEL::VOM
