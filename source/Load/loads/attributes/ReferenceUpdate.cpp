#include "loads/attributes/ReferenceUpdate.h"

#include "framework/errors/Errors.h"

namespace ZEL::VOM {

void ReferenceUpdate::refuse(const char* className) const {
    UnicodeString name;
    if (target)
        throwIfFailed(target->getPersistentName(name));
    // Two blanks end up before the name; callers match the message as it is.
    throwUserError(fromUtf8(className) + u" does not have reference to ", name);
}

} // namespace ZEL::VOM
