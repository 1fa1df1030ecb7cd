#include "host/ObjectCore.h"

#include "framework/services/ZELIObjectCleanup.h"
#include "host/Units.h"
#include "host/objects/HostManager.h"

namespace ZEL::Host {

using namespace VOM;

namespace {

constexpr std::int32_t errorContextCode = 3000;

} // namespace

void ObjectCore::start() {
    const ObjectFactoryHandle self(this);
    for (const HostType& type : hostTypes())
        managers_[type.typeName] = makeHostManager(type, self);
    unknownTypeManager_ = makeHostManager(unknownType(), self);
    units_ = makeUnitsService();
}

void ObjectCore::shutDown() {
    store_.close();
    managers_.clear();
    unknownTypeManager_.reset();
    for (const ZELIService& service : std::exchange(services_, {})) {
        // One service's failure to clean up must not keep the others loaded.
        if (const auto cleanup = tryNarrow<Framework::ZELIObjectCleanupInterface>(service))
            cleanup->cleanup();
    }
}

void ObjectCore::addService(const ZELSmartPointer<IVOMObjectServiceInterface>& service) {
    services_.push_back(service);
    for (const UnicodeString& typeName : service->getAdaptedTypes())
        managers_[typeName] = service->getManager(typeName);
}

StoredObject& ObjectCore::resolve(const ZELIService& handle) const {
    StoredObject* object = nullptr;
    requireOk(store_.resolve(handle, object));
    return *object;
}

ObjectHandle ObjectCore::createTypedObject(const UnicodeString& typeName, const UnicodeString& name,
                                           const ZELIService& parent) {
    store_.requireOpen();
    if (!mayRun(__func__, typeName))
        return {};
    const ManagerHandle manager = getManager(typeName);
    if (!manager)
        throwUserException(toUtf8(u"No loaded component provides the type \"" + typeName + u"\""));
    return manager->createObject(name, parent);
}

ObjectHandle ObjectCore::getObjectForPersistentObject(const PersistentHandle& object) {
    if (!object)
        return {};
    StoredObject& stored = resolve(object);
    if (!mayRun(__func__, stored.className()))
        return {};
    if (stored.binding)
        return stored.binding;
    if (const ManagerHandle manager = getManager(stored.className()))
        return manager->wrapObject(stored.dynamicHandle());
    // Not cached: a component that is loaded later may know the class.
    return unknownType().bind(unknownTypeManager_, stored.dynamicHandle(), ConstructOption::Wrap);
}

ManagerHandle ObjectCore::getManager(const UnicodeString& typeName) {
    const auto found = managers_.find(typeName);
    return found != managers_.end() ? found->second : ManagerHandle();
}

void ObjectCore::addProxy(const ObjectHandle& binding) {
    StoredObject& stored = resolve(binding ? binding->getDynObject() : PersistentHandle());
    if (mayRun(__func__))
        stored.binding = binding;
}

ObjectHandle ObjectCore::findProxy(const PersistentHandle& object) { return resolve(object).binding; }

std::int32_t ObjectCore::getErrorContextCode() { return errorContextCode; }

ZELSmartPointer<Util::Units::ZELIUnitsInterface> ObjectCore::getUnitsService() {
    return mayRun(__func__) ? units_ : ZELSmartPointer<Util::Units::ZELIUnitsInterface>();
}

PersistentHandle ObjectCore::findObject(const GUIDDATA& guid) {
    store_.requireOpen();
    StoredObject* object = store_.find(guid);
    return object != nullptr ? object->persistentHandle() : PersistentHandle();
}

void ObjectCore::releaseReferrers(const PersistentHandle& object) {
    StoredObject& target = resolve(object);
    std::vector<std::pair<PersistentHandle, std::uint64_t>> notices;
    for (const Referrers::Link& link : target.referrers().links()) {
        if (link.registeredIndex)
            notices.emplace_back(link.owner->persistentHandle(), *link.registeredIndex);
    }
    for (const auto& [owner, index] : notices) {
        if (const ObjectHandle binding = getObjectForPersistentObject(owner))
            binding->updateReference(target.persistentHandle(), index, false);
    }
    target.emptyReferencesToMe();
}

void ObjectCore::deleteObject(const PersistentHandle& object) {
    std::vector<PersistentHandle> doomed{object};
    for (std::size_t next = 0; next < doomed.size(); ++next) {
        for (StoredObject* child : resolve(doomed[next]).children().all())
            doomed.push_back(child->persistentHandle());
    }
    // All referrers are told before anything goes, so that an objection from one of them deletes nothing.
    for (const PersistentHandle& each : doomed)
        releaseReferrers(each);
    for (const PersistentHandle& each : doomed)
        store_.erase(resolve(each));
}

bool ObjectCore::mayRun(const char* operation, const UnicodeString& detail) const {
    if (!store_.isMonitored())
        return true;
    const std::optional<ZELResult_22_3> ruling = store_.consultMonitor({operation, toUtf8(detail)});
    if (ruling)
        requireOk(*ruling);
    return !ruling;
}

} // namespace ZEL::Host
