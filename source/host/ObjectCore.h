#pragma once

#include "framework/services/ZELServiceObject.h"
#include "host/store/ObjectStore.h"

#include <set>

namespace ZEL::Host {

/// The object core service: it owns the store and knows the manager of every type.
///
/// Managers and bindings hold the core as the core holds them. `shutDown` breaks those cycles.
class ObjectCore final : public ZELServiceObject<VOM::IVOMObjectFactoryInterface, VOM::IVOMProxyCacheInterface,
                                                 VOM::IVOMCoreAccessorInterface> {
public:
    /// Enters the managers of the host's own types. Call it once a handle holds the core.
    void start();
    void shutDown();

    /// Enters the service's managers under their type names.
    void addService(const ZELSmartPointer<VOM::IVOMObjectServiceInterface>& service);

    ObjectStore& store() { return store_; }

    /// The object behind a persistent handle; raises unless it exists in this host.
    StoredObject& resolve(const ZELIService& handle) const;

    std::string getImplName() override { return "ZEL.Host:ObjectCore"; }

    VOM::ObjectHandle createTypedObject(const UnicodeString& typeName, const UnicodeString& name,
                                        const ZELIService& parent) override;
    VOM::ObjectHandle getObjectForPersistentObject(const PersistentHandle& object) override;
    VOM::ManagerHandle getManager(const UnicodeString& typeName) override;

    void addProxy(const VOM::ObjectHandle& binding) override;
    VOM::ObjectHandle findProxy(const PersistentHandle& object) override;

    std::int32_t getErrorContextCode() override;
    ZELSmartPointer<Util::Units::ZELIUnitsInterface> getUnitsService() override;
    PersistentHandle findObject(const GUIDDATA& guid) override;
    void releaseReferrers(const PersistentHandle& object) override;
    void deleteObject(const PersistentHandle& object) override;

private:
    void notifyReferrers(StoredObject& target, const std::set<const StoredObject*>& except);

    /// Whether the monitor lets an operation run. Raises if it makes it fail.
    bool mayRun(const char* operation, const UnicodeString& detail = {}) const;

    ObjectStore store_;
    std::map<UnicodeString, VOM::ManagerHandle> managers_;
    VOM::ManagerHandle unknownTypeManager_;
    std::vector<ZELIService> services_;
    ZELSmartPointer<Util::Units::ZELIUnitsInterface> units_;
};

} // namespace ZEL::Host
