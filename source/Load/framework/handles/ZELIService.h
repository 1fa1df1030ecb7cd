#pragma once

#include "framework/kernel/ZELIServiceInterface.h"

#include <utility>

namespace ZEL {

/// A counted handle of any interface, and the base of the typed handles.
class ZEL_KERNEL_API ZELIService {
public:
    ZELIService() = default;
    explicit ZELIService(ZELIServiceInterface* raw) { hold(raw); }
    ZELIService(const ZELIService& other) { hold(other.raw_); }
    ZELIService(ZELIService&& other) noexcept : raw_(std::exchange(other.raw_, nullptr)) {}

    ZELIService& operator=(const ZELIService& other) { // NOLINT(bugprone-unhandled-self-assignment): see reassign
        reassign(*this, other, true);
        return *this;
    }

    virtual ~ZELIService() { reset(); }

    /// Fills an empty handle from `raw`. The untyped handle takes any interface.
    virtual void narrow(ZELIServiceInterface* raw, bool throwOnFailure);

    /// Releases the interface and leaves the handle empty.
    void reset() noexcept {
        if (ZELIServiceInterface* raw = std::exchange(raw_, nullptr)) {
            void* released = nullptr;
            raw->releaseReference(&released);
            delete static_cast<ZELDisposable*>(released);
        }
    }

    explicit operator bool() const { return raw_ != nullptr; }
    ZELIServiceInterface* get() const { return raw_; }
    ZELIServiceInterface* operator->() const { return raw_; }

protected:
    void hold(ZELIServiceInterface* raw) {
        raw_ = raw;
        if (raw != nullptr)
            raw->addReference();
    }

    void swap(ZELIService& other) noexcept { std::swap(raw_, other.raw_); }

    /// The old interface is released last. The source may be the target itself or live only as long as the old
    /// object, and releasing that may unload the library that holds the target's `narrow`.
    template <class Handle>
    static void reassign(Handle& target, const ZELIService& source, bool throwOnFailure) {
        ZELIServiceInterface* raw = source.raw_;
        ZELIService old;
        old.swap(target);
        target.narrow(raw, throwOnFailure);
    }

    /// Raises the system exception for an interface query that answered `status`.
    [[noreturn]] static void throwRefusal(const std::string& interfaceName, std::int32_t status);

private:
    ZELIServiceInterface* raw_ = nullptr;
};

} // namespace ZEL
