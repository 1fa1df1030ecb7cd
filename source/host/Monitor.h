#pragma once

#include <functional>
#include <string>

namespace ZEL::Host {

/// A call into the store or the object core that is about to run.
struct HostOperation {
    std::string name;   ///< As in the interface, such as "writeAttribute".
    std::string detail; ///< Its main arguments, such as "CoordinateSystem reference notify 1".
};

enum class Verdict {
    Proceed,
    Fail, ///< The operation changes nothing and reports an error.
    Skip  ///< The operation changes nothing, yields nothing and reports success.
};

/// Sees every host operation and decides its fate: the way to watch what a component does, and to rehearse failures.
using Monitor = std::function<Verdict(const HostOperation&)>;

} // namespace ZEL::Host
