#pragma once

#include "framework/kernel/ZELResult.h"

namespace ZEL::Host {

/// The codes of the host's failed results and system exceptions.
enum class HostError : std::int32_t {
    CannotLoad = 3001,
    ObjectGone,
    ForeignObject,
    WrongType,
    NotFound,
    BadParent,
    NotProvided,
    RefusedByMonitor
};

inline ZELResult_22_3 failure(HostError error, std::string text) {
    return ZELResult_22_3::failure(static_cast<std::int32_t>(error), std::move(text));
}

} // namespace ZEL::Host
