#pragma once

#include "framework/services/ZELIServiceAccess.h"

#include <atomic>
#include <forward_list>

namespace ZEL::Framework {

/// The base of every binding: its reference count, its weak reference and its way to the framework.
///
/// A new binding has one reference, its maker's, so handles that are taken while it is built cannot destroy it.
/// It keeps its factory alive, and through the factory the library that holds its code.
class ZEL_KERNEL_API ZELServiceAccess_22_3 : public ZELIServiceAccess, public ZELIWeakReferenceSupportInterface {
public:
    ZELServiceAccess_22_3(ZELIFactoryAccess* factoryAccess, bool isService);
    ZELServiceAccess_22_3(const ZELServiceAccess_22_3&) = delete;
    ZELServiceAccess_22_3& operator=(const ZELServiceAccess_22_3&) = delete;
    virtual ~ZELServiceAccess_22_3();

    void addReference() override;
    void releaseReference(void** out) override;
    std::int32_t getInterface(const ZELUUID& id, void** out) override;
    std::int64_t getInstanceID() override;

    ZELIService getService(const std::string& name, ZELResult_22_3& result) override;
    ZELIService getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& result) override;
    ZELIService getService(const std::string& name, const std::string& qualifier) override;
    ZELIService getZELIService() override;
    ZELSmartPointer<ZELIServiceProviderInterface> getZELIServiceProvider() override;
    ZELSmartPointer<ZELIServicePublisherInterface> getZELIServicePublisher() override;
    ZELSmartPointer<ZELIServiceFactoryInterface> getZELIServiceFactory() override;
    ZELIFactoryAccess* getFactoryAccess() override;
    void addNewProvider(const ZELSmartPointer<ZELIServiceProviderInterface>& provider) override;
    std::int32_t compareReferenceCount(std::int32_t count) override;
    ZELResult_22_3 trackObject() override;

    ZELSmartPointer<ZELIWeakReferenceInterface> getWeakReference() override;

private:
    void expireWeakReference();

    std::atomic<std::int32_t> referenceCount_{1};
    bool isService_;
    std::int64_t instanceID_ = newInstanceID();
    ZELIFactoryAccess* factoryAccess_;
    ZELIService factory_;
    ZELIService weakReference_;
    std::forward_list<ZELSmartPointer<ZELIServiceProviderInterface>> addedProviders_;
};

/// Turns the maker's reference of a new binding into a handle.
ZEL_KERNEL_API ZELIService adoptBinding(ZELIServiceAccess* binding);

} // namespace ZEL::Framework
