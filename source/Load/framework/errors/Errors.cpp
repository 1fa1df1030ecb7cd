#include "framework/errors/Errors.h"

namespace ZEL::VOM {

void throwUserError(const UnicodeString& part1, const UnicodeString& part2, const UnicodeString& part3,
                    const UnicodeString& part4, const UnicodeString& part5) {
    UnicodeString text = part1;
    for (const UnicodeString* part : {&part2, &part3, &part4, &part5}) {
        if (!part->isEmpty())
            text.append(u' ').append(*part);
    }
    throwUserException(toUtf8(text));
}

void throwResultError(const ZELResult_22_3& result) {
    VOMException exception(false);
    exception.setErrorCode(result.getResultCode());
    exception.setText(result.toString(0, 1));
    exception.throwit(defaultOrigin);
}

} // namespace ZEL::VOM
