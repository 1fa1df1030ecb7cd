/*
 * Turns the variance table of an old scalar load into tables for a dynamic force-moment load. The
 * constructor reads the source table once and decides from the unit of its first column whether it
 * runs over time or frequency. After that, each `addTable` call creates, fills and attaches the
 * matching kind of table for one component, using the same stored curve.
 */
#include "loads/upgrades/VarianceCurve.h"

#include "framework/errors/Errors.h"
#include "interfaces/TypeNames.h"
#include "loads/upgrades/ComponentOperations.h"

namespace ZEL::VOM {
namespace {

namespace Quantity = Util::Units::Quantity;

/// A new array: handles share their elements, so scaling in place would change the values for everyone.
ArrayPtr1<double> scaled(const ArrayPtr1<double>& values, double factor) {
    ArrayPtr1<double> result;
    // The size must be set first, because `transform` writes through `begin()` and does not grow
    // the array.
    result.resize(values.size(), false);
    std::ranges::transform(values, result.begin(), [factor](double value) { return value * factor; });
    return result;
}

} // namespace

VarianceCurve::VarianceCurve(const Upgrade& upgrade, IVOMCoreAccessorInterface& core, const ObjectHandle& variance)
    : upgrade_(upgrade) {
    const auto units = core.getUnitsService();
    const ZELSmartPointer<IVOMRealRealTableInterface> table = variance;
    // The x unit is required, since it alone tells a time table from a frequency table.
    if (!table->checksetXUnits())
        refuse(u"no units");
    xUnits_ = table->getXUnits();

    if (!units)
        upgrade.fail(u"there is no units service");
    Util::Units::UnitDescription description;
    throwIfFailed(units->getUnitDescription(xUnits_.unitId, description));
    if (description.quantity != Quantity::time && description.quantity != Quantity::frequency)
        refuse(u"incorrect units");
    // The check above leaves only two quantities, so false means frequency.
    overTime_ = description.quantity == Quantity::time;

    x_ = table->getXValues();
    y_ = table->getYValues();
    if (table->checksetYUnits())
        yUnits_ = table->getYUnits();
}

void VarianceCurve::addTable(IVOMDynamicForceMomentLoadInterface& load, const ScalarComponent& component,
                             const Replacement& replacement) const {
    const ComponentOperations& operations = componentOperations[component.component];
    // The y unit of the variance table wins. A unit id of 0 counts as none, and then the unit
    // found for the component is used.
    const FloatValue loadUnits = yUnits_.unitId != 0 ? yUnits_ : component.unit;
    if (overTime_) {
        const TimeHistoryHandle table =
            createTable(replacement, TypeNames::dynamicLoadTimeHistory, UnicodeString(u"_TimeData") + operations.name);
        table->setTimes(x_);
        table->setTimeUnits(xUnits_);
        table->setLoads(y_);
        table->setLoadUnits(loadUnits);
        // The loads stay unscaled here: for y values (1, 2) and a component value of 3, the table
        // holds (1, 2) and the factor 3. The frequency branch would store the amplitudes (3, 6).
        table->setScaleFactor(component.value);
        (load.*operations.setTimeData)(table);
    } else {
        // A frequency table has no scale factor, so the amplitudes carry it.
        const FrequencyDependenceHandle table = createTable(replacement, TypeNames::dynamicLoadFrequencyDependence,
                                                            UnicodeString(u"_FreqData") + operations.name);
        table->setLoadFrequencies(x_);
        table->setFrequencyUnits(xUnits_);
        table->setLoadAmplitudes(scaled(y_, component.value));
        table->setLoadUnits(loadUnits);
        (load.*operations.setFreqData)(table);
    }
}

ObjectHandle VarianceCurve::createTable(const Replacement& replacement, const char16_t* typeName,
                                        const UnicodeString& suffix) const {
    ObjectHandle table = replacement.create(typeName, suffix);
    // Raises here because `addTable` uses the table without a check of its own.
    if (!table)
        upgrade_.fail(u"the object factory created no " + UnicodeString(typeName) + u" with the name ending " + suffix);
    return table;
}

void VarianceCurve::refuse(const UnicodeString& fault) const {
    // For the class name "Gravity" and the fault "no units" the reason reads "old Gravity object
    // has variance data with no units!".
    upgrade_.fail(u"old " + fromUtf8(upgrade_.className) + u" object has variance data with " + fault + u"!");
}

} // namespace ZEL::VOM
