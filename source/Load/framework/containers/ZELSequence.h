#pragma once

#include "framework/kernel/ZELBlocks.h"

#include <atomic>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace ZEL {

/// A list that is cheap to copy: copies share their elements until one of them writes.
/// A handle without a block is an empty sequence; a write gives it a block.
template <class E>
class ZELSequence {
public:
    using value_type = E;

    ZELSequence() = default;
    ZELSequence(std::initializer_list<E> elements) : ZELSequence(std::vector<E>(elements)) {}

    explicit ZELSequence(std::vector<E> elements)
        : block_(new (allocSeqData_22_3(sizeof(Block))) Block{std::move(elements)}) {}

    ZELSequence(const ZELSequence& other) : block_(other.block_) {
        if (block_ != nullptr)
            ++block_->referenceCount;
    }

    ZELSequence(ZELSequence&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

    ZELSequence& operator=(ZELSequence other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }

    ~ZELSequence() { releaseData(); }

    std::size_t size() const { return block_ != nullptr ? block_->elements.size() : 0; }
    bool empty() const { return size() == 0; }
    const E* begin() const { return block_ != nullptr ? block_->elements.data() : nullptr; }
    const E* end() const { return begin() + size(); }
    const E& operator[](std::size_t index) const { return block_->elements[index]; }

    std::int32_t getReferenceCount() const { return block_ != nullptr ? block_->referenceCount.load() : 0; }

    void append(E element) { elementsToWrite().push_back(std::move(element)); }
    void resize(std::size_t count) { elementsToWrite().resize(count); }

    /// The index must be below `size()`.
    void setElement(std::size_t index, E element) { elementsToWrite()[index] = std::move(element); }

    /// Leaves no elements and no element storage. Other handles of a shared block keep theirs.
    void clear() {
        if (getReferenceCount() == 1)
            block_->elements = std::vector<E>();
        else
            *this = ZELSequence(std::vector<E>());
    }

    /// Gives this handle a copy of its own if the block is shared.
    void detach() {
        if (getReferenceCount() > 1)
            *this = ZELSequence(block_->elements);
    }

    /// Gives up this handle's share; the last one destroys the elements.
    void releaseData() noexcept {
        Block* block = std::exchange(block_, nullptr);
        if (block != nullptr && --block->referenceCount <= 0) {
            std::destroy_at(block);
            freeSeqData_22_3(block);
        }
    }

private:
    struct Block {
        std::vector<E> elements;
        std::atomic<std::int32_t> referenceCount{1};
    };

    std::vector<E>& elementsToWrite() {
        if (block_ == nullptr)
            clear();
        detach();
        return block_->elements;
    }

    Block* block_ = nullptr;
};

using ZELUUIDSequence = ZELSequence<ZELUUID>;

} // namespace ZEL
