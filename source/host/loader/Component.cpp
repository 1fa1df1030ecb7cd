#include "host/loader/Component.h"

#include "framework/kernel/ZELException.h"
#include "framework/services/ZELServiceObject.h"
#include "host/HostError.h"

namespace ZEL::Host {
namespace {

using namespace Framework;
using PublisherHandle = ZELSmartPointer<ZELIServicePublisherInterface>;

/// The publisher as one component sees it. Every binding holds its factory and every factory its publisher, so
/// holding the library here keeps it loaded for exactly as long as its code can be reached.
class LibraryPublisher final : public ZELServiceObject<ZELIServicePublisherInterface> {
public:
    LibraryPublisher(std::shared_ptr<SharedLibrary> library, PublisherHandle publisher)
        : library_(std::move(library)), publisher_(std::move(publisher)) {}

    std::string getImplName() override { return "ZEL.Host:LibraryPublisher"; }

    void publishService(const ZELServiceDescription& description,
                        const ZELSmartPointer<ZELIServiceFactoryInterface>& factory) override {
        publisher_->publishService(description, factory);
    }

    ZELSmartPointer<ZELIServiceProviderInterface> getServiceProvider() override {
        return publisher_->getServiceProvider();
    }

private:
    std::shared_ptr<SharedLibrary> library_;
    PublisherHandle publisher_;
};

} // namespace

Component::Component(const std::filesystem::path& path)
    : library_(std::make_shared<SharedLibrary>(path)), init_(library_->function<ComponentInit>("ZEL_Comp_Init")),
      info_(library_->function<ComponentInfo>("ZEL_Comp_Info")),
      versionTable_(library_->function<ComponentVersionTable>("ZEL_Get_ServiceVersionTable")) {}

void Component::start(const PublisherHandle& publisher) const {
    PublisherHandle own(publisher ? new LibraryPublisher(library_, publisher) : nullptr);
    if (const int status = init_(own); status != 0) {
        throwSystemException(static_cast<std::int32_t>(HostError::CannotLoad),
                             getInfo("Name") + " failed to start, with status " + std::to_string(status));
    }
}

} // namespace ZEL::Host
