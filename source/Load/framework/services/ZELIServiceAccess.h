#pragma once

#include "framework/services/ServiceInterfaces.h"
#include "framework/services/WeakReference.h"

namespace ZEL::Framework {

/// What a factory offers to the bindings of its service.
class ZELIFactoryAccess {
public:
    virtual ZELSmartPointer<ZELIServiceFactoryInterface> getFactory() = 0;
    virtual ZELSmartPointer<ZELIServicePublisherInterface> getPublisher() = 0;

    /// Tells the factory which binding is its service.
    virtual void trackService(const ZELSmartPointer<ZELIWeakReferenceInterface>& service) = 0;

protected:
    ~ZELIFactoryAccess() = default;
};

/// What a binding offers to the object it carries: the way to the framework and to the binding itself.
class ZELIServiceAccess : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.ZELIServiceAccess",
                                                {0x19b4f6d07e823c5a, 0xa8d32c9561f70be4}};

    /// All three give an empty handle when there is no such service.
    virtual ZELIService getService(const std::string& name, ZELResult_22_3& result) = 0;
    virtual ZELIService getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& result) = 0;
    virtual ZELIService getService(const std::string& name, const std::string& qualifier) = 0;

    /// A handle of this binding.
    virtual ZELIService getZELIService() = 0;
    virtual ZELSmartPointer<ZELIServiceProviderInterface> getZELIServiceProvider() = 0;
    virtual ZELSmartPointer<ZELIServicePublisherInterface> getZELIServicePublisher() = 0;
    virtual ZELSmartPointer<ZELIServiceFactoryInterface> getZELIServiceFactory() = 0;
    virtual ZELIFactoryAccess* getFactoryAccess() = 0;

    /// The object that the binding carries. It lives as long as the binding.
    virtual void* getImplementation() = 0;

    /// Has this binding ask `provider` for services before the providers it had.
    virtual void addNewProvider(const ZELSmartPointer<ZELIServiceProviderInterface>& provider) = 0;

    /// -1, 0 or 1 as the binding has fewer references than `count`, as many, or more.
    virtual std::int32_t compareReferenceCount(std::int32_t count) = 0;

    /// Makes a service binding known to its factory; fails for any other binding.
    virtual ZELResult_22_3 trackObject() = 0;

protected:
    ~ZELIServiceAccess() = default;
};

} // namespace ZEL::Framework
