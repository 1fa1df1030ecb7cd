#pragma once

#include "framework/containers/FloatValue.h"
#include "framework/handles/ZELSmartPointer.h"
#include "framework/kernel/ZELBlocks.h"
#include "framework/kernel/ZELException.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <type_traits>

namespace ZEL {

namespace DynamicArray {

// The element type of an array whose block names none.
inline ZELTypeCode_22_3 defaultTypeCode(std::type_identity<std::int32_t>) { return getTC_ZEL_ZELInt32_22_3(); }
inline ZELTypeCode_22_3 defaultTypeCode(std::type_identity<std::int64_t>) { return getTC_ZEL_ZELInt64_22_3(); }
inline ZELTypeCode_22_3 defaultTypeCode(std::type_identity<double>) { return getTC_ZEL_ZELReal64_22_3(); }
inline ZELTypeCode_22_3 defaultTypeCode(std::type_identity<FloatValue>) { return Util::Units::getFloatValueTypeCode(); }
template <class Interface>
ZELTypeCode_22_3 defaultTypeCode(std::type_identity<ZELSmartPointer<Interface>>) {
    return typeCodeOf<Interface>();
}

inline constexpr std::int32_t cannotGrowCode = 2000000630;

} // namespace DynamicArray

/// A counted handle of a one-dimensional array. Copies share the elements: a write through one is seen by all.
/// A handle without a block is an empty array.
template <class T>
class ArrayPtr1 {
public:
    using value_type = T;

    ArrayPtr1() = default;
    ArrayPtr1(std::initializer_list<T> values) : ArrayPtr1(std::span(values.begin(), values.size())) {}

    /// A new array with copies of the values.
    explicit ArrayPtr1(std::span<const T> values) : ArrayPtr1(allocate(values.size(), {})) {
        std::uninitialized_copy(values.begin(), values.end(), data());
    }

    ArrayPtr1(const ArrayPtr1& other) : block_(other.block_) {
        if (block_ != nullptr)
            ++block_->referenceCount;
    }

    ArrayPtr1(ArrayPtr1&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

    ArrayPtr1& operator=(ArrayPtr1 other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }

    ~ArrayPtr1() { releaseData(); }

    std::size_t size() const { return block_ != nullptr ? block_->count : 0; }
    bool empty() const { return size() == 0; }
    T* data() { return block_ != nullptr ? static_cast<T*>(block_->data) : nullptr; }
    const T* data() const { return block_ != nullptr ? static_cast<const T*>(block_->data) : nullptr; }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    T& operator[](std::size_t index) { return data()[index]; }
    const T& operator[](std::size_t index) const { return data()[index]; }

    std::int32_t getReferenceCount() const { return block_ != nullptr ? block_->referenceCount.load() : 0; }

    /// Shrinks in place, for every handle of the array. Growing moves this handle alone to new storage, which holds
    /// the old values if `keep` and is otherwise unset.
    void resize(const std::uint64_t& newCount, bool keep) requires std::is_trivially_copyable_v<T> {
        if (block_ == nullptr) {
            *this = allocate(newCount, {});
        } else if (newCount <= block_->count) {
            block_->count = newCount;
        } else if (block_->destroy != nullptr) {
            ArrayPtr1 grown = allocate(newCount, block_->elementType);
            if (keep)
                std::copy_n(data(), size(), grown.data());
            *this = std::move(grown);
        } else {
            throwSystemException(
                DynamicArray::cannotGrowCode,
                "DynamicArrays cannot be resized to be larger unless they were created with a DestroyFunction");
        }
    }

    /// Makes the caller's storage the array. Without a destroy function the storage stays the caller's to free.
    void attach(T* storage, std::uint64_t count, DynamicArray::DestroyFunction destroy, ZELTypeCode_22_3 elementType) {
        ZELArrayBlock* block = allocArrayData_22_3();
        block->data = storage;
        block->count = count;
        block->destroy = destroy;
        block->elementType = std::move(elementType);
        ++block->referenceCount;
        releaseData();
        block_ = block;
    }

    /// Gives up this handle's share; the last one destroys the elements.
    void releaseData() noexcept {
        ZELArrayBlock* block = std::exchange(block_, nullptr);
        if (block == nullptr || --block->referenceCount > 0)
            return;
        if (block->destroy != nullptr && block->data != nullptr) {
            ZELTypeCode_22_3 elementType =
                block->elementType ? block->elementType : DynamicArray::defaultTypeCode(std::type_identity<T>{});
            block->destroy(block->data, &elementType, block->count * std::max<std::uint64_t>(block->secondExtent, 1));
        }
        freeArrayData_22_3(block);
    }

private:
    /// An array of `count` elements that are not constructed yet.
    static ArrayPtr1 allocate(std::uint64_t count, ZELTypeCode_22_3 elementType) {
        ArrayPtr1 array;
        array.attach(nullptr, count,
                     std::is_trivially_destructible_v<T> ? &DynamicArray::defaultDestroyFunction : &destroyElements,
                     std::move(elementType));
        array.block_->data = DynamicArray::allocateStorage(count, sizeof(T));
        return array;
    }

    static void destroyElements(void* storage, ZELTypeCode_22_3* elementType, std::uint64_t count) {
        std::destroy_n(static_cast<T*>(storage), count);
        DynamicArray::defaultDestroyFunction(storage, elementType, count);
    }

    ZELArrayBlock* block_ = nullptr;
};

using FloatValDynamicArray = ArrayPtr1<FloatValue>;

} // namespace ZEL
