#include "framework/kernel/ZELBlocks.h"

#include <limits>
#include <new>

namespace ZEL {

void* DynamicArray::allocateStorage(std::uint64_t count, std::size_t elementSize) {
    if (count > std::numeric_limits<std::size_t>::max() / elementSize)
        throw std::bad_array_new_length();
    return ::operator new(count* elementSize);
}

void DynamicArray::defaultDestroyFunction(void* data, ZELTypeCode_22_3* elementType, std::uint64_t /*count*/) {
    ::operator delete(data);
    if (elementType != nullptr)
        elementType->release();
}

ZELArrayBlock* allocArrayData_22_3() { return new ZELArrayBlock; }

void freeArrayData_22_3(ZELArrayBlock* block) { delete block; }

void* allocSeqData_22_3(std::size_t size) { return ::operator new(size); }

void freeSeqData_22_3(void* block) { ::operator delete(block); }

} // namespace ZEL
