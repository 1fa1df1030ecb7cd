/*
 * Implements the test client, which loads the component into a host, creates a model and lets
 * tests observe or disturb the host's operations. Observing and disturbing both use the host's one
 * monitor, so starting either ends the other. The free functions turn the state of an object into
 * lines or numbers that tests can compare, partly by capturing standard output.
 */
#include "support/Client.h"

#include <iostream>
#include <sstream>

std::ostream& ZEL::Util::Units::operator<<(std::ostream& stream, const FloatValue& value) {
    // The unary plus makes the qualifiers print as numbers even if their type is a character type.
    return stream << value.value << " (unit " << value.unitId << '.' << +value.firstQualifier << '.'
                  << +value.secondQualifier << ')';
}

namespace ZEL::Tests {
namespace {

std::string textOf(const Host::HostOperation& operation) {
    return operation.detail.empty() ? operation.name : operation.name + ' ' + operation.detail;
}

std::string titleOf(const ObjectHandle& object) { return toUtf8(object->getTypeName() + u" " + object->getName()); }

/// Runs its action when the scope ends, however it ends.
struct Finally {
    Action action;
    // A destructor does not let exceptions out by default, so an action that throws here ends the
    // program.
    ~Finally() { action(); }
};

} // namespace

Client::Client() {
    host.loadComponent(libraryPath);
    model = host.createModel(u"Model");
}

ObjectHandle Client::create(const UnicodeString& typeName, const UnicodeString& name) const {
    return host.getObjectFactory()->createTypedObject(typeName, name, model);
}

CoordSystemHandle Client::newCoordinateSystem(std::int64_t id) {
    return host.createCoordinateSystem(u"Axes", model, id);
}

// The form is taken by value, so filling in the parent does not change the caller's copy.
ObjectHandle Client::store(Host::StoredForm form) {
    if (!form.parent)
        form.parent = model;
    return host.getObjectFactory()->getObjectForPersistentObject(host.storeObject(form));
}

void Client::erase(ObjectHandle object) const { model->deleteAnyObject(object, true); }

// A rule set earlier stops applying when a journal starts and does not come back afterwards.
Lines Client::journal(const Lines& words, const Action& action) {
    Lines lines;
    host.setMonitor([&](const Host::HostOperation& operation) {
        if (std::ranges::any_of(words,
                                [&](const auto& word) { return operation.name.find(word) != std::string::npos; }))
            lines.push_back(textOf(operation));
        return Verdict::Proceed;
    });
    // The monitor refers to local variables of this call, so it has to be gone before they are,
    // even if the action throws.
    const Finally stop{[this] { host.setMonitor({}); }};
    action();
    return lines;
}

void Client::rule(Verdict verdict, const std::string& operation) {
    // The monitor outlives this call, so it holds copies of both arguments.
    host.setMonitor([verdict, operation](const Host::HostOperation& seen) {
        // The longer the prefix, the narrower the rule: writeAttribute alone covers every key, and
        // adding a key limits it to keys that begin that way.
        return textOf(seen).starts_with(operation) ? verdict : Verdict::Proceed;
    });
}

Lines outputOf(const Action& action) {
    std::stringstream output;
    {
        std::streambuf* console = std::cout.rdbuf(output.rdbuf());
        // Standard output gets its own buffer back even if the action throws, and before the
        // string stream is destroyed.
        const Finally restore{[console] { std::cout.rdbuf(console); }};
        action();
    }
    Lines lines;
    // A last line without a line break is still returned, which describe relies on for its flags.
    for (std::string line; std::getline(output, line);)
        lines.push_back(line);
    return lines;
}

std::vector<int> flagsOf(const ObjectHandle& object) {
    const DynamicPersistentHandle stored = object->getDynObject();
    std::vector<int> flags;
    // The counter is an int because an eight-bit one would wrap from 255 to 0 and the loop would
    // never end.
    for (int flag = 0; flag <= UINT8_MAX; ++flag) {
        bool on = false;
        requireOk(stored->readSetFlag(static_cast<std::uint8_t>(flag), on));
        if (on)
            flags.push_back(flag);
    }
    return flags;
}

Lines describe(const ObjectHandle& object) {
    return outputOf([&] {
        // The title comes first and the flags last, so an object without attributes gives exactly
        // two lines.
        std::cout << titleOf(object) << '\n';
        ZELSmartPointer<IVOMDynamicObjectInterface>(object)->printAttributes();
        std::cout << "flags";
        for (const int flag : flagsOf(object))
            std::cout << ' ' << flag;
    });
}

Lines childrenOf(const ObjectHandle& parent) {
    Lines lines;
    for (const ObjectHandle& child : parent->getChildren())
        lines.push_back(titleOf(child));
    return lines;
}

} // namespace ZEL::Tests
