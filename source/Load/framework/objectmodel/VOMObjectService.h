#pragma once

#include "framework/objectmodel/ObjectModel.h"
#include "framework/services/ZELIServiceAccess.h"

#include <vector>

namespace ZEL::VOM {

/// The base of a service that contributes types: it files their managers by type name.
/// `IVOMObjectServiceInterface` describes the virtual operations.
class VOM_BASE_API VOMObjectService {
public:
    explicit VOMObjectService(Framework::ZELIServiceAccess* access) : access_(access) {}
    VOMObjectService(const VOMObjectService&) = delete;
    VOMObjectService& operator=(const VOMObjectService&) = delete;

    virtual ~VOMObjectService();
    virtual void setFallbackFactory(const ObjectFactoryHandle& factory);
    virtual ZELSequence<UnicodeString> getAdaptedTypes();
    virtual ManagerHandle getManager(const UnicodeString& typeName);
    virtual void setDebug(std::int64_t level);
    virtual std::int64_t getDebug();

    /// Lets go of the managers and of the fallback factory.
    virtual ZELResult_22_3 cleanup();

protected:
    Framework::ZELIServiceAccess* getServiceAccess() const { return access_; }

    /// Files the manager under its own type name.
    void addManager(const ManagerHandle& manager);
    void addManagerForType(const ManagerHandle& manager, const UnicodeString& typeName);

private:
    struct Registration {
        UnicodeString typeName;
        ManagerHandle manager;
    };

    Framework::ZELIServiceAccess* access_;
    std::vector<Registration> registrations_;
    ObjectFactoryHandle fallback_;
    std::int64_t debugLevel_ = 0;
};

} // namespace ZEL::VOM
