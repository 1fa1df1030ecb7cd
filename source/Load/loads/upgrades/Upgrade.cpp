/*
 * Gives the conversions a common frame: the call is traced, the conversion runs, and a framework
 * exception is turned into an error result. The trace functions and `fail` build on the same
 * operation name, so output and errors can be matched to the class being upgraded.
 */
#include "loads/upgrades/Upgrade.h"

#include "framework/errors/Errors.h"

#include <unicode/ustream.h>

#include <iostream>

namespace ZEL::VOM {
namespace {

constexpr std::int32_t upgradeFailedCode = 108;

} // namespace

ZELResult_22_3 Upgrade::run(const Conversion& conversion) const {
    // A result that the conversion returns is passed on unchanged, even a failed one. Exceptions
    // not derived from `ZELException_22` go through to the caller.
    try {
        if (object.getDebug() != 0) {
            std::cout << operationName() << " method called with versionIndex = " << versionIndex
                      << ", localVersion = " << std::to_string(localVersion) << std::endl;
        }
        return conversion(*this);
    } catch (const ZELException_22& exception) {
        const ZELSmartPointer<IVOMCoreAccessorInterface> core = object.getObjectFactory();
        ZELResult_22_3 result(upgradeFailedCode, core->getErrorContextCode(), upgradeFailedCode);
        result.addParam(toUtf8(operationName()));
        result.addParam(exception.getText());
        return result;
    }
}

UnicodeString Upgrade::operationName() const { return fromUtf8(className) + u"::objectUpgrade"; }

void Upgrade::trace(const UnicodeString& text, const ObjectHandle& subject) const {
    if (object.getDebug() != 0)
        std::cout << operationName() + text + (subject ? subject->getTypeName() : UnicodeString()) << std::endl;
}

void Upgrade::traceObjectType(const ObjectHandle& old) const {
    if (object.getDebug() != 0)
        std::cout << u"Object Type: " + old->getTypeName() << std::endl;
}

// For the class name "Gravity" the first argument reads "Gravity::objectUpgrade,".
void Upgrade::fail(const UnicodeString& reason) const { throwUserError(operationName() + u",", reason); }

} // namespace ZEL::VOM
