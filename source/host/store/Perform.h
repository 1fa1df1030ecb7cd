#pragma once

#include "host/store/ObjectStore.h"

namespace ZEL::Host {

/// Runs an operation on an object, provided that the object still exists and the monitor agrees.
/// `describe` gives the detail for the monitor and is called only if there is one. `action` may return a result.
template <class Describe, class Action>
ZELResult_22_3 perform(StoredObject& object, const char* operation, Describe describe, Action action) {
    if (!object.exists()) [[unlikely]]
        return object.goneFailure();
    if (object.store().isMonitored()) [[unlikely]] {
        if (std::optional<ZELResult_22_3> ruling = object.store().consultMonitor({operation, describe()}))
            return *std::move(ruling);
    }
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        return {};
    } else {
        return action();
    }
}

/// The same for an operation without a detail.
template <class Action>
ZELResult_22_3 perform(StoredObject& object, const char* operation, Action action) {
    const auto noDetail = [] { return std::string(); };
    return perform(object, operation, noDetail, action);
}

} // namespace ZEL::Host
