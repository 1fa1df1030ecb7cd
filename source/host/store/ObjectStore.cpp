/*
 * Keeps a host's objects in a map from id to handle, and that handle is what keeps an object alive
 * for the store. Client handles and GUIDs are led back to the object through
 * StoredObject::behind(). Objects are retired before the store lets go of them, so a client's
 * remaining handle finds an unlinked shell.
 */
#include "host/store/ObjectStore.h"

namespace ZEL::Host {

StoredObject& ObjectStore::create(const UnicodeString& className, const UnicodeString& name, bool extendsCore) {
    requireOpen();
    std::shared_ptr<const UnicodeString>& sharedName = classNames_[className];
    // Objects of one class share one string: a thousand of them cost one copy of the name.
    if (!sharedName)
        sharedName = std::make_shared<const UnicodeString>(className);
    auto* object = new StoredObject(*this, static_cast<std::uint64_t>(newInstanceID()), sharedName, name, extendsCore);
    // Ids ascend, so the new entry belongs at the end; a wrong hint would cost time, not
    // correctness.
    objects_.emplace_hint(objects_.end(), object->id(), object->dynamicHandle());
    return *object;
}

ZELResult_22_3 ObjectStore::resolve(const ZELIService& handle, StoredObject*& object) const {
    StoredObject* found = StoredObject::behind(handle);
    // Must come before the store comparison, because store() dereferences a pointer that is null
    // in a retired object.
    if (found != nullptr && !found->exists())
        return found->goneFailure();
    if (found == nullptr || &found->store() != this)
        return failure(HostError::ForeignObject,
                       handle ? "The object is not stored by this host" : "No object was given");
    object = found;
    return {};
}

StoredObject* ObjectStore::find(const GUIDDATA& guid) const {
    const auto found = objects_.find(guid.object);
    return guid.store == id_ && found != objects_.end() ? StoredObject::behind(found->second) : nullptr;
}

void ObjectStore::erase(StoredObject& object) {
    const std::uint64_t id = object.id();
    // Retire while the map's handle still holds the object: the erase may drop the last reference
    // and destroy it.
    object.retire("it has been deleted");
    objects_.erase(id);
}

void ObjectStore::close() {
    closed_ = true;
    monitor_ = nullptr;
    // All references go first: emptying them target by target would scan a long array once for each entry.
    for (const auto& entry : objects_)
        StoredObject::behind(entry.second)->attributes.clear();
    // The exchange empties the map before the first retirement, while the temporary keeps the
    // objects alive until the loop ends.
    for (const auto& entry : std::exchange(objects_, {}))
        StoredObject::behind(entry.second)->retire("the host has been shut down");
}

void ObjectStore::requireOpen() const {
    if (closed_)
        throwSystemException(failure(HostError::ObjectGone, "The host has been shut down"));
}

// Skip yields a default result, so the caller sees success although nothing ran.
std::optional<ZELResult_22_3> ObjectStore::consultMonitor(const HostOperation& operation) const {
    switch (monitor_(operation)) {
    case Verdict::Fail:
        return failure(HostError::RefusedByMonitor, "The monitor refused " + operation.name);
    case Verdict::Skip:
        return ZELResult_22_3();
    case Verdict::Proceed:
        break;
    }
    return std::nullopt;
}

} // namespace ZEL::Host
