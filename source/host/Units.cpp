/*
 * Describes units by their id from a fixed table, through a service that the object core hands
 * out. The search goes row by row, and an id without a row gives a failed result instead of an
 * exception. To be described, a new unit needs both a value in `Unit` and a row here.
 */
#include "host/Units.h"

#include "framework/services/ZELServiceObject.h"
#include "host/HostError.h"

namespace ZEL::Host {
namespace {

using Util::Units::UnitDescription;
using Util::Units::ZELIUnitsInterface;
namespace Quantity = Util::Units::Quantity;

struct KnownUnit {
    Unit unit;
    std::uint16_t quantity;
    const char16_t* quantityName;
    const char16_t* name;
    const char16_t* symbol;
};

// Rows are matched by their unit and not by their position, so their order is free.
constexpr auto knownUnits = std::to_array<KnownUnit>({
    {Unit::None, 0, u"number", u"no unit", u""},
    {Unit::Metre, 1, u"length", u"metre", u"m"},
    {Unit::Second, Quantity::time, u"time", u"second", u"s"},
    {Unit::Hertz, Quantity::frequency, u"frequency", u"hertz", u"Hz"},
    {Unit::Radian, 4, u"angle", u"radian", u"rad"},
    {Unit::Newton, 5, u"force", u"newton", u"N"},
    {Unit::NewtonMetre, 6, u"moment", u"newton metre", u"N m"},
    {Unit::Pascal, 7, u"pressure", u"pascal", u"Pa"},
    {Unit::MetrePerSecond, 8, u"velocity", u"metre per second", u"m/s"},
    {Unit::MetrePerSecondSquared, 9, u"acceleration", u"metre per second squared", u"m/s^2"},
});

class UnitsService final : public ZELServiceObject<ZELIUnitsInterface> {
public:
    std::string getImplName() override { return "ZEL.Host:Units"; }

    ZELResult_22_3 getUnitDescription(std::uint16_t unitId, UnitDescription& description) override {
        for (const KnownUnit& known : knownUnits) {
            // The enum has a fixed underlying type, so any 16-bit id converts. Id 3 is
            // `Unit::Hertz` and yields "frequency", "hertz" and "Hz"; id 42 matches no row and
            // leaves `description` untouched.
            if (known.unit == Unit{unitId}) {
                description = {known.quantity, known.quantityName, known.name, known.symbol};
                return {};
            }
        }
        return failure(HostError::NotFound, "There is no unit with the id " + std::to_string(unitId));
    }
};

} // namespace

ZELSmartPointer<ZELIUnitsInterface> makeUnitsService() { return ZELSmartPointer<ZELIUnitsInterface>(new UnitsService); }

} // namespace ZEL::Host
