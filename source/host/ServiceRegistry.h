#pragma once

#include "framework/services/ServiceInterfaces.h"
#include "framework/services/ZELServiceObject.h"

#include <map>

namespace ZEL::Host {

/// The services of a host, by name. It has one version of each, so qualifiers make no difference.
///
/// Factories hold the registry as it holds them. `unpublishAll` breaks that cycle.
class ServiceRegistry final
    : public ZELServiceObject<Framework::ZELIServicePublisherInterface, Framework::ZELIServiceProviderInterface> {
public:
    std::string getImplName() override { return "ZEL.Host:ServiceRegistry"; }

    /// Both raise if the name is taken.
    void publishService(const Framework::ZELServiceDescription& description,
                        const ZELSmartPointer<Framework::ZELIServiceFactoryInterface>& factory) override;
    void publishInstance(const std::string& name, const ZELIService& service);

    void unpublish(const std::string& name);
    void unpublishAll();

    ZELSmartPointer<Framework::ZELIServiceProviderInterface> getServiceProvider() override;
    ZELIService getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& result) override;

private:
    /// One of the two is set.
    struct Entry {
        ZELSmartPointer<Framework::ZELIServiceFactoryInterface> factory;
        ZELIService instance;
    };

    void publish(const std::string& name, const Entry& entry);

    std::map<std::string, Entry> entries_;
};

} // namespace ZEL::Host
