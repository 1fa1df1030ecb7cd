/*
 * Finds the manager for a type name and the binding for a stored object. A lookup resolves the
 * handle in the store, asks the monitor, and returns the binding kept on the stored object, or
 * else has the manager of its class wrap it. `addProxy` is what puts a binding there. The managers
 * of the host and of the components share one map, filled by `start` and `addService`. Deletion
 * tells the referrers first and removes objects last.
 */
#include "host/ObjectCore.h"

#include "framework/services/ZELIObjectCleanup.h"
#include "host/Units.h"
#include "host/objects/HostManager.h"

namespace ZEL::Host {

using namespace VOM;

namespace {

// The codes of `HostError` begin just above this number, at 3001.
constexpr std::int32_t errorContextCode = 3000;

} // namespace

void ObjectCore::start() {
    const ObjectFactoryHandle self(this);
    for (const HostType& type : hostTypes())
        managers_[type.typeName] = makeHostManager(type, self);
    // Kept out of the map, so that `getManager` still returns an empty handle for an unknown name.
    // `createTypedObject` and `Application::upgrade` depend on that.
    unknownTypeManager_ = makeHostManager(unknownType(), self);
    units_ = makeUnitsService();
}

void ObjectCore::shutDown() {
    store_.close();
    managers_.clear();
    unknownTypeManager_.reset();
    // The member is emptied before the loop starts, so a second shutdown finds no service to clean
    // up again.
    for (const ZELIService& service : std::exchange(services_, {})) {
        // One service's failure to clean up must not keep the others loaded.
        if (const auto cleanup = tryNarrow<Framework::ZELIObjectCleanupInterface>(service))
            cleanup->cleanup();
    }
}

void ObjectCore::addService(const ZELSmartPointer<IVOMObjectServiceInterface>& service) {
    services_.push_back(service);
    // A later service replaces the manager of a name that is already present, even one of the
    // host's own.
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
    // The monitor is asked before the type is looked up, so it also sees requests for unknown
    // types. A skipped creation returns an empty handle without an error.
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

// An unknown name gives an empty handle, but after shutdown the call raises, so callers can tell
// the two apart.
ManagerHandle ObjectCore::getManager(const UnicodeString& typeName) {
    store_.requireOpen();
    const auto found = managers_.find(typeName);
    return found != managers_.end() ? found->second : ManagerHandle();
}

void ObjectCore::addProxy(const ObjectHandle& binding) {
    // An empty binding turns into an empty persistent handle, which `resolve` refuses.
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
    // The referrers are found through their links, so they are told before the references are
    // emptied.
    notifyReferrers(target, {});
    target.emptyReferencesToMe();
}

void ObjectCore::deleteObject(const PersistentHandle& object) {
    std::vector<StoredObject*> doomed{&resolve(object)};
    // The list grows while it is walked, which is why an index is used: appending may move the
    // elements and would invalidate an iterator. With children B and C under A, and D under B, it
    // becomes A, B, C, D.
    for (std::size_t next = 0; next < doomed.size(); ++next)
        std::ranges::copy(doomed[next]->children().all(), std::back_inserter(doomed));

    // If a referrer raises, no object has been deleted or changed but the referrers that were told before it.
    const std::set<const StoredObject*> going(doomed.begin(), doomed.end());
    // Referrers that are being deleted too are left out, as they need no update.
    for (StoredObject* each : doomed)
        notifyReferrers(*each, going);

    // Their own references go first, for the same reason as in `ObjectStore::close`.
    for (StoredObject* each : doomed)
        each->attributes.clear();
    for (StoredObject* each : doomed)
        store_.erase(*each);
}

void ObjectCore::notifyReferrers(StoredObject& target, const std::set<const StoredObject*>& except) {
    std::set<std::pair<const StoredObject*, std::uint64_t>> told; // Several attributes may share an index.
    for (const Referrers::Link& link : target.referrers().links()) {
        // The order of the tests matters: the index is read only once it is known to exist, and a
        // pair is recorded only if its owner is to be told. Two attributes of one owner that share
        // index 4 cause one call; indexes 4 and 5 cause two.
        if (!link.registeredIndex || except.contains(link.owner) ||
            !told.emplace(link.owner, *link.registeredIndex).second)
            continue;
        if (const ObjectHandle binding = getObjectForPersistentObject(link.owner->persistentHandle()))
            binding->updateReference(target.persistentHandle(), *link.registeredIndex, false);
    }
}

// No ruling means run. A failed ruling raises, and a successful one means skip, so callers must
// then return without effect. They pass `__func__` as the operation, so renaming such a method
// changes the name that monitors see.
bool ObjectCore::mayRun(const char* operation, const UnicodeString& detail) const {
    if (!store_.isMonitored())
        return true;
    const std::optional<ZELResult_22_3> ruling = store_.consultMonitor({operation, toUtf8(detail)});
    if (ruling)
        requireOk(*ruling);
    return !ruling;
}

} // namespace ZEL::Host
