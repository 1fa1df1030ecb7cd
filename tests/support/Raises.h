#pragma once

#include "framework/kernel/ZELException.h"

#include <gmock/gmock.h>

namespace ZEL::Tests {

/// Matches a callable that raises an `Exception` whose text matches.
template <class Exception = ZELUserException_22, class Text>
auto raises(Text text) {
    return testing::ThrowsMessage<Exception>(testing::Matcher<std::string>(text));
}

/// Matches a callable that asks an object for an interface that it does not have.
inline auto raisesNarrowingError() {
    return testing::Throws<ZELSystemException_22>(testing::Property(&ZELSystemException_22::getCode, 2010000001));
}

} // namespace ZEL::Tests
