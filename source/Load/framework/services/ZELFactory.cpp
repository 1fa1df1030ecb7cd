/*
 * Publishes a component's service and hands out its bindings, with a lifetime kept by a count
 * inside the object. The count starts at 1 for the publication, handles add to it, and the factory
 * deletes itself when it reaches 0. A binding becomes the tracked service through trackService;
 * getServiceInstance and checkServiceUnpublish then find it through that weak reference.
 */
#include "framework/services/ZELFactory.h"

#include "framework/kernel/ZELException.h"
#include "framework/services/InterfaceQuery.h"
#include "framework/services/ZELServiceAccess.h"

namespace ZEL::Framework {

ZELFactory_22_3::ZELFactory_22_3(const ZELSmartPointer<ZELIServicePublisherInterface>& publisher,
                                 const char* serviceName, bool shareService, const std::string& majorVersion,
                                 const std::string& minorVersion, const char* signature)
    : shareService_(shareService), publisher_(publisher) {
    if (!publisher)
        throwUserException(std::string("There is no publisher for the service ") + serviceName);
    publisher->publishService({serviceName, majorVersion, minorVersion, signature}, ZELFactory_22_3::getFactory());
}

ZELFactory_22_3::~ZELFactory_22_3() = default;

void ZELFactory_22_3::addReference() { ++referenceCount_; }

void ZELFactory_22_3::releaseReference(void** out) {
    *out = nullptr;
    if (--referenceCount_ > 0)
        return;

    // The publisher is released last and for our caller, because it may own the library that holds our destructor.
    ZELIServiceInterface* publisher = publisher_.get();
    // Deleting the factory also drops publisher_, so this extra reference keeps the raw pointer
    // valid until the last line gives it back.
    publisher->addReference();
    delete this;
    publisher->releaseReference(out);
}

std::int32_t ZELFactory_22_3::getInterface(const ZELUUID& id, void** out) {
    return statusOf(offerInterface<ZELIServiceFactoryInterface>(this, id, out));
}

std::int64_t ZELFactory_22_3::getInstanceID() { return instanceID_; }

ZELIService ZELFactory_22_3::getServiceInstance() {
    if (ZELIService service = trackedService(); service && shareService_)
        return service;
    // Reached when sharing is off or no tracked binding is alive. The new binding already counts
    // its maker's reference, which adoptBinding turns into the handle.
    return adoptBinding(createService(this));
}

// The exchange lets only the first call drop the publication's reference: with one handle left,
// the count goes from 2 to 1, and a second call changes nothing.
void ZELFactory_22_3::orphanFactory() {
    // The caller's handle remains, so this is never the last reference.
    if (std::exchange(published_, false))
        --referenceCount_;
}

bool ZELFactory_22_3::checkServiceUnpublish() { return !trackedService(); }

ZELSmartPointer<ZELIServiceFactoryInterface> ZELFactory_22_3::getFactory() {
    return ZELSmartPointer<ZELIServiceFactoryInterface>(this);
}

ZELSmartPointer<ZELIServicePublisherInterface> ZELFactory_22_3::getPublisher() { return publisher_; }

void ZELFactory_22_3::trackService(const ZELSmartPointer<ZELIWeakReferenceInterface>& service) { service_ = service; }

ZELIService ZELFactory_22_3::trackedService() const { return service_ ? service_->lock() : ZELIService(); }

} // namespace ZEL::Framework
