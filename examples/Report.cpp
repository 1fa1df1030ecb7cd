/*
 * Writes an object and all its descendants to standard output as an indented tree. The walk keeps
 * its own stack and prints each object before its children. For the values, the object is asked
 * for one known interface after another, and the first it supports decides how they are read and
 * worded. Units are looked up through the units service each time a value is turned into text.
 */
#include "Report.h"

#include <iostream>
#include <sstream>

using namespace ZEL;
using namespace ZEL::VOM;

namespace {

// Writes the pieces one after the other with the stream's default format, so numbers have six
// significant digits: 1234567 becomes 1.23457e+06.
template <class... Pieces>
std::string join(const Pieces&... pieces) {
    std::ostringstream stream;
    (stream << ... << pieces);
    return stream.str();
}

// The separator is left out while the list is still empty, so 0, 400, 0 gives "(0, 400, 0)" and an
// empty array gives "()".
std::string listOf(const ArrayPtr1<double>& values) {
    std::string list;
    for (const double value : values)
        list += join(list.empty() ? "" : ", ", value);
    return join('(', list, ')');
}

std::string nameOf(const ObjectHandle& object) { return join('"', toUtf8(object->getName()), '"'); }

} // namespace

void Report::print(const ObjectHandle& object, const std::string& prefix) const {
    std::vector<std::pair<ObjectHandle, std::string>> pending{{object, prefix}}; // The next one is at the back.
    while (!pending.empty()) {
        // Moved out before pop_back destroys the entry, and before new children are added, which
        // may move the vector's storage.
        const auto [next, itsPrefix] = std::move(pending.back());
        pending.pop_back();
        // Two columns deeper than the prefix: "  before  " has 10 characters, so values and
        // children start at column 12. Spaces replace the prefix, so its words appear only once.
        const std::string indent(itsPrefix.size() + 2, ' ');
        printWithoutChildren(next, itsPrefix, indent);
        const IVOMObjectSequence children = next->getChildren();
        // The last child goes in first, which leaves the first one at the back to be printed next,
        // with all its descendants, ahead of its siblings. Counting down from the size to 1 also
        // works for no children, where an unsigned index would wrap around.
        for (std::size_t count = children.size(); count > 0; --count)
            pending.emplace_back(children[count - 1], indent);
    }
}

void Report::printWithoutChildren(const ObjectHandle& object, const std::string& prefix,
                                  const std::string& indent) const {
    std::cout << prefix << nameOf(object) << "  [" << toUtf8(object->getTypeName()) << "]\n";
    for (const std::string& line : valuesOf(object))
        std::cout << indent << line << '\n';
    // These lines apply to loads of every kind, so they are separate from the values. Each appears
    // only if the attribute has been set.
    if (const auto load = tryNarrow<IVOMLoadInterface>(object)) {
        if (load->checksetCoordinateSystem())
            std::cout << indent << "in coordinate system " << load->getCoordinateSystemId() << '\n';
        if (load->checksetVariance())
            std::cout << indent << "varying as " << nameOf(load->getVariance()) << '\n';
    }
}

// The order of the tests matters if an object supports more than one of these interfaces, as the
// first match returns. An object that supports none has no value lines.
Report::Lines Report::valuesOf(const ObjectHandle& object) const {
    if (const auto load = tryNarrow<IVOMGravityLoadInterface>(object))
        return {text(load->getGravityScaleFactor(), load->getGravityDirection())};
    if (const auto load = tryNarrow<IVOMScalarForceLoadInterface>(object))
        return {text(load->getForceScaleFactor(), load->getForceDirection())};
    if (const auto load = tryNarrow<IVOMScalarMomentLoadInterface>(object))
        return {text(load->getMomentScaleFactor(), load->getMomentDirection())};
    if (const auto load = tryNarrow<IVOMUniformDistributedLoadInterface>(object))
        return {text(load->getMagnitude())};
    if (const auto load = tryNarrow<IVOMForceMomentLoadInterface>(object))
        return valuesOf(*load);
    if (const auto load = tryNarrow<IVOMDynamicForceMomentLoadInterface>(object))
        return valuesOf(*load);
    if (const auto table = tryNarrow<IVOMDynamicLoadTimeHistoryInterface>(object))
        return {text(*table)};
    if (const auto system = tryNarrow<IVOMCoordSystemInterface>(object))
        return {join("id ", system->getSystemId())};
    return {};
}

Report::Lines Report::valuesOf(IVOMForceMomentLoadInterface& load) const {
    Lines lines;
    // The flag decides, not the value: a component set to zero is printed, one never set is not.
    // The bolt of the example gets two lines, FZ and MY.
    const auto add = [&](const char* name, bool isSet, FloatValue value) {
        if (isSet)
            lines.push_back(join(name, " = ", text(value)));
    };
    add("FX", load.checksetForceX(), load.getForceX());
    add("FY", load.checksetForceY(), load.getForceY());
    add("FZ", load.checksetForceZ(), load.getForceZ());
    add("MX", load.checksetMomentX(), load.getMomentX());
    add("MY", load.checksetMomentY(), load.getMomentY());
    add("MZ", load.checksetMomentZ(), load.getMomentZ());
    return lines;
}

Report::Lines Report::valuesOf(IVOMDynamicForceMomentLoadInterface& load) const {
    Lines lines;
    // A component without a table has an empty handle and gets no line.
    const auto add = [&](const char* name, const TimeHistoryHandle& table) {
        if (table)
            lines.push_back(join(name, " follows ", nameOf(table), ": ", text(*table)));
    };
    add("FX", load.getTimeDataFX());
    add("FY", load.getTimeDataFY());
    add("FZ", load.getTimeDataFZ());
    add("MX", load.getTimeDataMX());
    add("MY", load.getTimeDataMY());
    add("MZ", load.getTimeDataMZ());
    return lines;
}

std::string Report::text(FloatValue value) const { return join(value.value, ' ', unitOf(value)); }

// The direction is written as plain numbers without units, as in "9.81 ... along (0, 0, -1)".
std::string Report::text(FloatValue scale, const FloatValue3& direction) const {
    return join(text(scale), " along ", listOf({direction[0].value, direction[1].value, direction[2].value}));
}

// The scale factor is written in front and not multiplied in, so the loads appear as they are
// stored.
std::string Report::text(IVOMDynamicLoadTimeHistoryInterface& table) const {
    return join(table.getScaleFactor(), " x ", listOf(table.getLoads()), ' ', unitOf(table.getLoadUnits()), " at ",
                listOf(table.getTimes()), ' ', unitOf(table.getTimeUnits()));
}

std::string Report::unitOf(FloatValue value) const {
    Util::Units::UnitDescription description;
    // The description is filled in by the call, so the result is checked before the symbol is
    // read.
    requireOk(units_->getUnitDescription(value.unitId, description));
    return toUtf8(description.symbol);
}
