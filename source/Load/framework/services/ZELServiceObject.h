#pragma once

#include "framework/services/InterfaceQuery.h"

#include <atomic>

namespace ZEL {

/// Counting and interface lookup for an object that needs nothing more than the interfaces it lists.
/// Make one with `new` and give it to a handle; the last release has it deleted.
template <class... Interfaces>
class ZELServiceObject : public Interfaces..., public ZELDisposable {
public:
    void addReference() override { ++referenceCount_; }

    void releaseReference(void** out) override {
        *out = --referenceCount_ == 0 ? static_cast<ZELDisposable*>(this) : nullptr;
    }

    std::int32_t getInterface(const ZELUUID& id, void** out) override {
        return statusOf(offerInterfaces<Interfaces...>(this, id, out));
    }

    std::int64_t getInstanceID() override { return instanceID_; }

    std::int32_t getReferenceCount() const { return referenceCount_; }

private:
    std::atomic<std::int32_t> referenceCount_{0};
    std::int64_t instanceID_ = newInstanceID();
};

} // namespace ZEL
