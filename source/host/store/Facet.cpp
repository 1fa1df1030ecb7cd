#include "host/store/Facets.h"

#include "framework/services/InterfaceQuery.h"
#include "host/TypeNames.h"
#include "host/store/Perform.h"

namespace ZEL::Host {

using PersistenceFW::CAEData::ICoordSystemInterface;

template <class Interface>
void Facet<Interface>::addReference() {
    object_.addReference();
}

template <class Interface>
void Facet<Interface>::releaseReference(void** out) {
    object_.releaseReference(out);
}

template <class Interface>
std::int32_t Facet<Interface>::getInterface(const ZELUUID& id, void** out) {
    if (id == ICoordSystemInterface::interfaceId.uuid && object_.className() != coordinateSystemTypeName)
        return QueryStatus::notImplemented;
    if (id == StoredObject::queryId) {
        *out = &object_;
        return QueryStatus::found;
    }
    return statusOf(offerInterface<Interface>(this, id, out));
}

template <class Interface>
std::string Facet<Interface>::getImplName() {
    return "ZEL.Host:StoredObject";
}

template <class Interface>
std::int64_t Facet<Interface>::getInstanceID() {
    return static_cast<std::int64_t>(object_.id());
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::getPersistentName(UnicodeString& name) {
    return perform(object_, __func__, [&] { name = object_.name(); });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::setPersistentName(const UnicodeString& name) {
    return perform(object_, __func__, [&] { object_.rename(name); });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::getParent(PersistentHandle& parent) {
    return perform(object_, __func__,
                   [&] { parent = object_.parent() != nullptr ? object_.parent()->coreHandle() : PersistentHandle(); });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::setParent(const PersistentHandle& parent, bool atEnd) {
    const auto describe = [&] { return std::string(atEnd ? "at end" : "at front"); };
    return perform(object_, __func__, describe, [&] {
        StoredObject* target = nullptr;
        const ZELResult_22_3 resolved = object_.store().resolve(parent, target);
        return resolved.isOk() ? object_.moveUnder(*target, atEnd) : resolved;
    });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::getPersistentId(std::uint32_t& id) {
    return perform(object_, __func__, [&] { id = object_.persistentId; });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::setPersistentId(std::uint32_t id) {
    return perform(object_, __func__, [&] { object_.persistentId = id; });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::getGUID(GUIDDATA& guid) {
    return perform(object_, __func__, [&] { guid = object_.store().guidOf(object_); });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::getDerivedDPO(DynamicPersistentHandle& object) {
    return perform(object_, __func__, [&] { object = object_.dynamicHandle(); });
}

template <class Interface>
ZELResult_22_3 Facet<Interface>::isSamePersistentObject(const PersistentHandle& other, bool& same) {
    return perform(object_, __func__, [&] { same = StoredObject::behind(other) == &object_; });
}

template class Facet<ICoordSystemInterface>;
template class Facet<VOM::IGenericContainerInterface>;

} // namespace ZEL::Host
