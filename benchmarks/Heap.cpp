/*
 * Replaces `malloc` with a version that counts the calling thread's calls and passes them on to
 * glibc, whose statistics supply the heap size.
 */
#include "Heap.h"

#include <malloc.h>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

extern "C" void* __libc_malloc(std::size_t size); // NOLINT(bugprone-reserved-identifier)

extern "C" __attribute__((visibility("default"))) void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

namespace ZEL::Benchmarks {

std::size_t allocationCount() { return allocations; }

std::size_t bytesInUse() {
    const auto heap = mallinfo2();
    // Blocks that glibc maps separately appear in `hblkhd` alone.
    return heap.uordblks + heap.hblkhd;
}

} // namespace ZEL::Benchmarks
