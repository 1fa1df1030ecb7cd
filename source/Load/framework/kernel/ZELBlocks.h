#pragma once

#include "framework/kernel/ZELTypeCode.h"

#include <atomic>
#include <cstddef>

// The storage behind arrays and sequences. The kernel hands it out, so one library can free what another made.

namespace ZEL {

namespace DynamicArray {

/// Frees the elements of an array, and releases the type code it is handed.
using DestroyFunction = void (*)(void* data, ZELTypeCode_22_3* elementType, std::uint64_t count);

/// Raw storage for `count` elements. A size that overflows is an allocation failure.
ZEL_KERNEL_API void* allocateStorage(std::uint64_t count, std::size_t elementSize);

/// For storage from `allocateStorage` whose elements need no destructor.
ZEL_KERNEL_API void defaultDestroyFunction(void* data, ZELTypeCode_22_3* elementType, std::uint64_t count);

} // namespace DynamicArray

/// What all handles of one array share.
struct ZELArrayBlock {
    void* data = nullptr;
    std::atomic<std::int32_t> referenceCount{0};
    std::uint64_t count = 0;
    std::uint64_t secondExtent = 0;                  ///< 0 in a one-dimensional array.
    DynamicArray::DestroyFunction destroy = nullptr; ///< Null when the block does not own its elements.
    ZELTypeCode_22_3 elementType;                    ///< May be empty: then the handle's default applies.
};

ZEL_KERNEL_API ZELArrayBlock* allocArrayData_22_3();
ZEL_KERNEL_API void freeArrayData_22_3(ZELArrayBlock* block);

ZEL_KERNEL_API void* allocSeqData_22_3(std::size_t size);
ZEL_KERNEL_API void freeSeqData_22_3(void* block);

} // namespace ZEL
