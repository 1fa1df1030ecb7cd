#pragma once

#include "framework/handles/ZELSmartPointer.h"
#include "framework/kernel/ZELResult.h"

// How services are published and found.

namespace ZEL::Framework {

class ZELIServiceProviderInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.ZELIServiceProvider",
                                                {0x2f7c51e9b0d83a46, 0x91e4a67c3db5082f}};

    /// The service of that name; or an empty handle, with the reason in `result`.
    virtual ZELIService getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& result) = 0;

protected:
    ~ZELIServiceProviderInterface() = default;
};

class ZELIServiceFactoryInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.ZELIServiceFactory",
                                                {0xc48a0e37f2193b6d, 0xa35f7d18c90e64b2}};

    virtual ZELIService getServiceInstance() = 0;

    /// Ends the publication. The factory goes when its last handle and the last of its bindings have gone.
    virtual void orphanFactory() = 0;

    /// Whether the service is out of use, so that ending the publication disturbs nobody.
    virtual bool checkServiceUnpublish() = 0;

protected:
    ~ZELIServiceFactoryInterface() = default;
};

struct ZELServiceDescription {
    std::string name;
    std::string majorVersion;
    std::string minorVersion;
    std::string signature;
};

class ZELIServicePublisherInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.Framework.ZELIServicePublisher",
                                                {0x83d96b0a5c4e37f1, 0xb7026ec8f1a3d954}};

    /// Called while the factory is being built: keep it, and call it later. End with its `orphanFactory`.
    virtual void publishService(const ZELServiceDescription& description,
                                const ZELSmartPointer<ZELIServiceFactoryInterface>& factory) = 0;

    /// Where the published services find the others.
    virtual ZELSmartPointer<ZELIServiceProviderInterface> getServiceProvider() = 0;

protected:
    ~ZELIServicePublisherInterface() = default;
};

inline constexpr std::int32_t serviceNotFoundCode = 2000000100;

} // namespace ZEL::Framework
