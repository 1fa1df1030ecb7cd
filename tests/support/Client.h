#pragma once

#include "framework/errors/VOMExceptions.h"
#include "host/Application.h"
#include "interfaces/Loads.h"
#include "support/Raises.h"

#include <unicode/ustream.h>

#include <functional>

namespace ZEL::Util::Units {
std::ostream& operator<<(std::ostream& stream, const FloatValue& value);
} // namespace ZEL::Util::Units

namespace ZEL::Tests {

using namespace VOM;
using Host::Unit;
using Host::valueIn;
using Host::Verdict;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lines = std::vector<std::string>;
using Action = std::function<void()>;

inline const std::filesystem::path libraryPath = PELLMARK_LIBRARY;

inline constexpr FloatValue3 someDirection{valueIn(Unit::Metre, 1), valueIn(Unit::Newton, -2),
                                           FloatValue{7, 8, 9, 0.5}};

/// A host with the component loaded and an empty model.
struct Client {
    Client();

    ObjectHandle create(const UnicodeString& typeName, const UnicodeString& name = u"Load") const;
    CoordSystemHandle newCoordinateSystem(std::int64_t id = 42);

    /// Stores an object in the model, unless the form names another parent, and wraps it.
    ObjectHandle store(Host::StoredForm form);

    void erase(ObjectHandle object) const;

    /// The host operations during `action` whose names contain one of the words, each with its detail.
    Lines journal(const Lines& words, const Action& action);

    /// Those that change attributes or set flags.
    Lines writes(const Action& action) { return journal({"write", "append", "remove"}, action); }

    /// From now on, gives that verdict on each operation whose name and detail begin with `operation`.
    void rule(Verdict verdict, const std::string& operation);

    Host::Application host;
    ObjectHandle model;
};

class ClientTest : public testing::Test, public Client {};

/// Matches a handle of the same binding as `expected`, or an empty one if that is empty.
inline auto isObject(const ObjectHandle& expected) {
    return testing::Truly([expected](const ObjectHandle& actual) { return actual.get() == expected.get(); });
}

/// The lines that `action` writes to standard output.
Lines outputOf(const Action& action);

/// The numbers of the set flags that are on.
std::vector<int> flagsOf(const ObjectHandle& object);

/// The type name, name, attributes and flags of an object, straight from the store.
Lines describe(const ObjectHandle& object);

/// The type names and names of the children.
Lines childrenOf(const ObjectHandle& parent);

} // namespace ZEL::Tests
