#pragma once

#include "loads/upgrades/Upgrade.h"

namespace ZEL::VOM {

/// Replace a scalar load of version 40 with a force-moment load: a dynamic one, with a table for each component, if
/// it has variance data. At any other version they upgrade the coordinate system instead.
ZELResult_22_3 upgradeScalarForce(const Upgrade& upgrade);
ZELResult_22_3 upgradeScalarMoment(const Upgrade& upgrade);

} // namespace ZEL::VOM
