/*
 * Implements the reference-counted binding that links a service's object to the framework. Service
 * lookups go through the providers added to the binding and then to the publisher's provider,
 * reached through the factory. The count starts at 1 for the maker; when it falls to 0, the weak
 * reference is cut first, then the binding is deleted, and the factory is released last.
 */
#include "framework/services/ZELServiceAccess.h"

#include "framework/services/ZELServiceObject.h"

#include <limits>

namespace ZEL::Framework {
namespace {

/// The count of a binding that is being destroyed: no handle taken meanwhile can bring it to 0 again.
constexpr std::int32_t countWhileDestroyed = std::numeric_limits<std::int32_t>::max() / 2;

constexpr std::int32_t notAServiceCode = 2000000101;

// Holds a plain pointer without a reference, so the binding must call expire before it goes; after
// that, lock returns an empty handle.
class WeakReference final : public ZELServiceObject<ZELIWeakReferenceInterface> {
public:
    explicit WeakReference(ZELIServiceInterface* target) : target_(target) {}

    std::string getImplName() override { return "ZEL:WeakReference"; }
    ZELIService lock() override { return ZELIService(target_); }
    void expire() { target_ = nullptr; }

private:
    ZELIServiceInterface* target_;
};

} // namespace

// The factory_ handle keeps the factory alive, and that keeps the plain factoryAccess_ pointer
// usable for as long as the binding exists.
ZELServiceAccess_22_3::ZELServiceAccess_22_3(ZELIFactoryAccess* factoryAccess, bool isService)
    : isService_(isService), factoryAccess_(factoryAccess), factory_(factoryAccess->getFactory()) {}

// Also covers a binding destroyed without passing through releaseReference, for instance when a
// derived constructor throws; expiring twice is harmless.
ZELServiceAccess_22_3::~ZELServiceAccess_22_3() { expireWeakReference(); }

void ZELServiceAccess_22_3::addReference() { ++referenceCount_; }

void ZELServiceAccess_22_3::releaseReference(void** out) {
    *out = nullptr;
    if (--referenceCount_ > 0)
        return;
    referenceCount_ = countWhileDestroyed;
    expireWeakReference();

    // The factory is released last and for our caller, because that may lead to unloading the binding's code.
    ZELIServiceInterface* factory = factory_.get();
    factory->addReference();
    delete this;
    factory->releaseReference(out);
}

std::int32_t ZELServiceAccess_22_3::getInterface(const ZELUUID& id, void** out) {
    return statusOf(offerInterfaces<ZELIServiceAccess, ZELIWeakReferenceSupportInterface>(this, id, out));
}

std::int64_t ZELServiceAccess_22_3::getInstanceID() { return instanceID_; }

ZELIService ZELServiceAccess_22_3::getService(const std::string& name, ZELResult_22_3& result) {
    return ZELServiceAccess_22_3::getService(name, {}, result);
}

ZELIService ZELServiceAccess_22_3::getService(const std::string& name, const std::string& qualifier,
                                              ZELResult_22_3& result) {
    // New providers are put at the front, so the latest one added is asked first, and the first
    // that finds the service ends the search.
    for (const auto& provider : addedProviders_) {
        if (ZELIService service = provider->getService(name, qualifier, result))
            return service;
    }
    return getZELIServiceProvider()->getService(name, qualifier, result);
}

ZELIService ZELServiceAccess_22_3::getService(const std::string& name, const std::string& qualifier) {
    ZELResult_22_3 reason;
    return ZELServiceAccess_22_3::getService(name, qualifier, reason);
}

// The cast picks one of the two bases, since each has a ZELIServiceInterface of its own and a
// direct conversion would be ambiguous.
ZELIService ZELServiceAccess_22_3::getZELIService() { return ZELIService(static_cast<ZELIServiceAccess*>(this)); }

ZELSmartPointer<ZELIServiceProviderInterface> ZELServiceAccess_22_3::getZELIServiceProvider() {
    return factoryAccess_->getPublisher()->getServiceProvider();
}

ZELSmartPointer<ZELIServicePublisherInterface> ZELServiceAccess_22_3::getZELIServicePublisher() {
    return factoryAccess_->getPublisher();
}

ZELSmartPointer<ZELIServiceFactoryInterface> ZELServiceAccess_22_3::getZELIServiceFactory() { return factory_; }

ZELIFactoryAccess* ZELServiceAccess_22_3::getFactoryAccess() { return factoryAccess_; }

void ZELServiceAccess_22_3::addNewProvider(const ZELSmartPointer<ZELIServiceProviderInterface>& provider) {
    if (provider)
        addedProviders_.push_front(provider);
}

std::int32_t ZELServiceAccess_22_3::compareReferenceCount(std::int32_t count) {
    // Read once, so both comparisons use the same value even if another thread changes the count.
    // With 1 reference, a count of 2 gives -1.
    const std::int32_t own = referenceCount_;
    if (own == count)
        return 0;
    return own < count ? -1 : 1;
}

ZELResult_22_3 ZELServiceAccess_22_3::trackObject() {
    if (!isService_)
        return ZELResult_22_3::failure(notAServiceCode, "Only the binding of a service can be tracked");
    factoryAccess_->trackService(getWeakReference());
    return {};
}

ZELSmartPointer<ZELIWeakReferenceInterface> ZELServiceAccess_22_3::getWeakReference() {
    if (!weakReference_)
        weakReference_ = ZELIService(new WeakReference(static_cast<ZELIServiceAccess*>(this)));
    return weakReference_;
}

void ZELServiceAccess_22_3::expireWeakReference() {
    // Empty if nobody asked for a weak reference. The cast holds because only getWeakReference
    // fills this handle.
    if (weakReference_)
        static_cast<WeakReference*>(weakReference_.get())->expire();
}

// A new binding has count 1; the handle raises it to 2 and the release brings it back to 1, now
// owned by the handle. Releasing first would destroy the binding.
ZELIService adoptBinding(ZELIServiceAccess* binding) {
    ZELIService handle(binding);
    void* released = nullptr; // Stays null: the handle has a reference.
    binding->releaseReference(&released);
    return handle;
}

} // namespace ZEL::Framework
