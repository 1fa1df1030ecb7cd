/*
 * Maps each name to a factory or to a finished instance. A lookup asks the factory for its service
 * or returns the instance as it is. A name can be published again only after it has been
 * withdrawn.
 */
#include "host/ServiceRegistry.h"

#include "framework/kernel/ZELException.h"

namespace ZEL::Host {

using namespace Framework;

void ServiceRegistry::publishService(const ZELServiceDescription& description,
                                     const ZELSmartPointer<ZELIServiceFactoryInterface>& factory) {
    publish(description.name, {factory, {}});
}

void ServiceRegistry::publishInstance(const std::string& name, const ZELIService& service) {
    publish(name, {{}, service});
}

void ServiceRegistry::unpublish(const std::string& name) {
    // The entry leaves the map before its factory is orphaned, so a lookup made meanwhile no
    // longer finds it. An unknown name does nothing.
    const auto entry = entries_.extract(name);
    if (entry && entry.mapped().factory)
        entry.mapped().factory->orphanFactory();
}

void ServiceRegistry::unpublishAll() {
    // Starting from the first entry each time keeps no iterator that a change to the map could
    // invalidate.
    while (!entries_.empty())
        unpublish(entries_.begin()->first);
}

ZELSmartPointer<ZELIServiceProviderInterface> ServiceRegistry::getServiceProvider() {
    return ZELSmartPointer<ZELIServiceProviderInterface>(this);
}

ZELIService ServiceRegistry::getService(const std::string& name, const std::string& /*qualifier*/,
                                        ZELResult_22_3& result) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        result = ZELResult_22_3::failure(serviceNotFoundCode, "No service is published as \"" + name + "\"");
        return {};
    }
    result = {};
    const Entry& entry = found->second;
    return entry.factory ? entry.factory->getServiceInstance() : entry.instance;
}

void ServiceRegistry::publish(const std::string& name, const Entry& entry) {
    // `try_emplace` leaves the present entry untouched if the name is taken.
    if (!entries_.try_emplace(name, entry).second)
        throwUserException("A service is already published as \"" + name + "\"");
}

} // namespace ZEL::Host
