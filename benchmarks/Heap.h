#pragma once

#include <cstddef>

// What the whole process, its libraries included, takes from the heap. Needs the GNU C library.

namespace ZEL::Benchmarks {

/// The calls of `malloc` so far, which `new` and ICU both end in.
std::size_t allocationCount();

/// With the allocator's own overhead.
std::size_t bytesInUse();

} // namespace ZEL::Benchmarks
