#pragma once

#include "framework/errors/CreatorRegistration.h"

namespace ZEL::VOM {

/// Raises `ZELUserException_22` for invalid input. Each non-empty piece after the first gets one blank before it,
/// even if the text ends in a blank already.
[[noreturn]] void throwUserError(const UnicodeString& part1, const UnicodeString& part2 = {},
                                 const UnicodeString& part3 = {}, const UnicodeString& part4 = {},
                                 const UnicodeString& part5 = {});

/// Raises `VOMException` with the code and the text of a failed result.
[[noreturn]] void throwResultError(const ZELResult_22_3& result);

inline void throwIfFailed(const ZELResult_22_3& result) {
    if (!result.isOk())
        throwResultError(result);
}

} // namespace ZEL::VOM
