#pragma once

#include "framework/objectmodel/VOMDynamicObject.h"

#include <functional>

namespace ZEL::VOM {

/// One call of `objectUpgrade`, and the frame that all of them share.
struct Upgrade {
    /// Brings one type up to date. It reports a failure by raising, or by its result.
    using Conversion = std::function<ZELResult_22_3(const Upgrade&)>;

    VOMDynamicObject& object;
    const char* className;
    const std::string& versionIndex;
    std::uint32_t localVersion;
    const PersistentHandle& persistentObject;
    IVOMObjectSequence& newObjects;

    /// Traces the call and runs the conversion. A framework exception becomes the error result.
    ZELResult_22_3 run(const Conversion& conversion) const;

    /// Such as "Gravity::objectUpgrade".
    UnicodeString operationName() const;

    // These write a line to standard output if the object's debug level is not 0.

    /// The operation name, the text, and the type name of `subject` if there is one.
    void trace(const UnicodeString& text, const ObjectHandle& subject = {}) const;
    void traceObjectType(const ObjectHandle& old) const;

    /// Ends the upgrade with a user error that names the operation.
    [[noreturn]] void fail(const UnicodeString& reason) const;
};

} // namespace ZEL::VOM
