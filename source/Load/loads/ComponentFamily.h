#pragma once

#include <array>
#include <cstddef>

namespace ZEL::VOM {

/// The components of a force and a moment. They index a `ComponentFamily`.
enum Component : std::size_t { FX, FY, FZ, MX, MY, MZ };

inline constexpr std::array allComponents{FX, FY, FZ, MX, MY, MZ};

template <class T>
using ComponentFamily = std::array<T, allComponents.size()>;

} // namespace ZEL::VOM
