/*
 * Declares the lookup that turns a numeric unit id into a quantity code, names and a symbol,
 * filled into the caller's UnitDescription, with the outcome in the returned result.
 */
#pragma once

#include "framework/kernel/StringUtility.h"
#include "framework/kernel/ZELIServiceInterface.h"
#include "framework/kernel/ZELResult.h"

namespace ZEL::Util::Units {

/// The quantity codes that tell the two kinds of load curve apart.
namespace Quantity {
inline constexpr std::uint16_t time = 3;
inline constexpr std::uint16_t frequency = 19;
} // namespace Quantity

struct UnitDescription {
    // Starts at 0, which equals neither of the Quantity codes, so an unfilled description matches
    // no kind of curve.
    std::uint16_t quantity = 0;
    UnicodeString quantityName;
    UnicodeString name;
    UnicodeString symbol;
};

class ZELIUnitsInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Util.Units.ZELIUnits", {0x7470be0456c93b1a, 0x9b26f9e56537d1de}};

    virtual ZELResult_22_3 getUnitDescription(std::uint16_t unitId, UnitDescription& description) = 0;

protected:
    ~ZELIUnitsInterface() = default;
};

} // namespace ZEL::Util::Units
