#pragma once

#include "framework/services/ZELIServiceAccess.h"

#include <atomic>

namespace ZEL::Framework {

/// The base of a component's factory. Make one with `new`: it publishes itself and lives until it has been orphaned
/// and its last handle and binding have gone. It holds the publisher for all that time.
class ZEL_KERNEL_API ZELFactory_22_3 : public ZELIServiceFactoryInterface, private ZELIFactoryAccess {
public:
    /// With `shareService`, everyone who asks gets the same service for as long as it lives.
    ZELFactory_22_3(const ZELSmartPointer<ZELIServicePublisherInterface>& publisher, const char* serviceName,
                    bool shareService, const std::string& majorVersion, const std::string& minorVersion,
                    const char* signature);

    void addReference() override;
    void releaseReference(void** out) override;
    std::int32_t getInterface(const ZELUUID& id, void** out) override;
    std::int64_t getInstanceID() override;
    ZELIService getServiceInstance() override;
    void orphanFactory() override;
    bool checkServiceUnpublish() override;

    virtual ~ZELFactory_22_3();

    /// A new service binding, with its maker's reference.
    virtual ZELIServiceAccess* createService(ZELIFactoryAccess* access) = 0;

    virtual std::string getProperty(const std::string& key) = 0;

private:
    ZELSmartPointer<ZELIServiceFactoryInterface> getFactory() override;
    ZELSmartPointer<ZELIServicePublisherInterface> getPublisher() override;
    void trackService(const ZELSmartPointer<ZELIWeakReferenceInterface>& service) override;

    ZELIService trackedService() const;

    std::atomic<std::int32_t> referenceCount_{1}; // The publication's, which `orphanFactory` drops.
    bool published_ = true;
    bool shareService_;
    std::int64_t instanceID_ = newInstanceID();
    ZELSmartPointer<ZELIServicePublisherInterface> publisher_;
    ZELSmartPointer<ZELIWeakReferenceInterface> service_;
};

} // namespace ZEL::Framework
