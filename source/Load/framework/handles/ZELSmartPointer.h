#pragma once

#include "framework/handles/ZELIService.h"

#include <memory>

namespace ZEL {

/// An id and a name that one handle uses in place of those of its interface.
struct InterfaceInfo {
    std::string name;
    ZELUUID id;
};

/// False for an interface that only inherits the id of its `Base`. The root has no base to inherit one from.
template <class T>
constexpr bool hasOwnInterfaceId() {
    if constexpr (requires { typename T::Base; })
        return T::interfaceId.uuid != T::Base::interfaceId.uuid;
    else
        return true;
}

/// A counted handle of the interface `T`.
///
/// It converts from any other handle by asking the object for `T`, and raises `ZELSystemException_22` if the object
/// refuses; `tryNarrow` asks without raising. An empty source always gives an empty handle.
///
/// The class is final so that its own operations never go through its virtual table: a handle that a component
/// returned stays usable after that component has been unloaded, as long as it is not assigned to through a
/// reference to its base.
template <class T>
class ZELSmartPointer final : public ZELIService {
public:
    ZELSmartPointer() = default;
    explicit ZELSmartPointer(T* raw) : ZELIService(raw) {}
    explicit ZELSmartPointer(InterfaceInfo info) : info_(std::make_unique<InterfaceInfo>(std::move(info))) {}
    ZELSmartPointer(const ZELSmartPointer& other) : ZELIService(other) {}
    ZELSmartPointer(ZELSmartPointer&& other) noexcept : ZELIService(std::move(other)) {}
    ZELSmartPointer(const ZELIService& source) { narrow(source.get(), true); }
    ~ZELSmartPointer() override = default;

    ZELSmartPointer& operator=(const ZELSmartPointer& other) { // NOLINT(bugprone-unhandled-self-assignment)
        assign(other, true);
        return *this;
    }

    ZELSmartPointer& operator=(ZELSmartPointer&& other) noexcept {
        ZELSmartPointer taken(std::move(other));
        swap(taken);
        return *this;
    }

    ZELSmartPointer& operator=(const ZELIService& source) {
        assign(source, true);
        return *this;
    }

    /// Releases the interface held and narrows `source`. After a refusal the handle is empty.
    void assign(const ZELIService& source, bool throwOnFailure) { reassign(*this, source, throwOnFailure); }

    void narrow(ZELIServiceInterface* raw, bool throwOnFailure) override {
        // Here, because `T` may still be incomplete where a handle of it is only named.
        static_assert(hasOwnInterfaceId<T>(), "This interface has no id of its own, so a handle of it would point at "
                                              "its base interface instead. Reach it with dynamic_cast.");
        hold(nullptr);
        if (raw == nullptr)
            return;
        void* answer = nullptr;
        const std::int32_t status = raw->getInterface(info_ ? info_->id : T::interfaceId.uuid, &answer);
        if (status == QueryStatus::found)
            hold(static_cast<T*>(answer));
        else if (throwOnFailure)
            throwRefusal(getInterfaceName(), status);
    }

    std::string getInterfaceName() const { return info_ ? info_->name : T::interfaceId.text; }

    T* get() const { return static_cast<T*>(ZELIService::get()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    std::unique_ptr<InterfaceInfo> info_;
};

/// The interface `T` of the source, or an empty handle if it has none.
template <class T>
ZELSmartPointer<T> tryNarrow(const ZELIService& source) {
    ZELSmartPointer<T> handle;
    handle.narrow(source.get(), false);
    return handle;
}

} // namespace ZEL
