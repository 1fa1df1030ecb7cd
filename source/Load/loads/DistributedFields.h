#pragma once

#include "loads/attributes/Field.h"
#include "loads/attributes/SetFlag.h"

// What the three uniform distributed loads store.

namespace ZEL::VOM::Distributed {

inline const Field<std::int64_t> type{u"Type"};
inline const Field<FloatValue> magnitude{u"Magnitude"};
inline const Field<FloatValue3> direction{u"Direction"};

// The values of `type`. The two directed types differ only in their number.
inline constexpr std::int64_t noType = 0;
inline constexpr std::int64_t pressure = 1;
inline constexpr std::int64_t type2 = 2;
inline constexpr std::int64_t type3 = 3;

/// The one flag of the fields above, except in the buckling load, which uses that of its coordinate system.
inline constexpr SetFlag groupFlag{3};
inline constexpr SetFlag coordinateSystemFlag{1};

} // namespace ZEL::VOM::Distributed
