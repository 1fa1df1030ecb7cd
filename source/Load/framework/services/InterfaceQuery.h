#pragma once

#include "framework/kernel/ZELIServiceInterface.h"

#include <type_traits>

namespace ZEL {

/// Answers an interface query with `object` if the id is that of its interface or of one that it derives from.
/// The root is left out: every interface of an object has one of its own.
template <class Interface>
bool offerInterface(Interface* object, const ZELUUID& id, void** out) {
    if constexpr (std::is_same_v<Interface, ZELIServiceInterface>) {
        return false;
    } else {
        if (id != Interface::interfaceId.uuid)
            return offerInterface<typename Interface::Base>(object, id, out);
        *out = object;
        return true;
    }
}

/// Answers an interface query from the listed bases of `object`.
template <class... Interfaces, class Object>
bool offerInterfaces(Object* object, const ZELUUID& id, void** out) {
    return (offerInterface<Interfaces>(object, id, out) || ...);
}

/// Answers the query for the object behind the interfaces.
inline bool offerImplementation(void* implementation, const ZELUUID& id, void** out) {
    if (id != implementationId)
        return false;
    *out = implementation;
    return true;
}

constexpr std::int32_t statusOf(bool answered) { return answered ? QueryStatus::found : QueryStatus::notImplemented; }

} // namespace ZEL
