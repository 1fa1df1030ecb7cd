#include "host/store/Facets.h"

#include "host/store/Perform.h"

namespace ZEL::Host {
namespace {

std::string describeTracking(ReferenceTracking tracking) {
    return std::string(tracking.notify ? " notify " : " silent ") + std::to_string(tracking.index);
}

std::string describeAttribute(const UnicodeString& key, const AttributeValue& value) {
    return toUtf8(key) + " " + PersistenceFW::CAEData::attributeTypeNames[value.index()];
}

std::string describeWrite(const UnicodeString& key, const AttributeValue& value, ReferenceTracking tracking) {
    const bool refers =
        std::holds_alternative<PersistentHandle>(value) || std::holds_alternative<VOM::IPODynamicArray>(value);
    return describeAttribute(key, value) + (refers ? describeTracking(tracking) : "");
}

} // namespace

ZELResult_22_3 DynamicFacet::getClassName(UnicodeString& className) {
    return perform(object_, __func__, [&] { className = object_.className(); });
}

ZELResult_22_3 DynamicFacet::getCoreObject(PersistentHandle& core) {
    return perform(object_, __func__, [&] { core = object_.coreHandle(); });
}

ZELResult_22_3 DynamicFacet::getAttributeKeys(ZELSequence<UnicodeString>& keys) {
    return perform(object_, __func__, [&] { keys = object_.attributes.keys(); });
}

ZELResult_22_3 DynamicFacet::readAttribute(const UnicodeString& key, AttributeValue& value) {
    const auto describe = [&] { return describeAttribute(key, value); };
    return perform(object_, __func__, describe, [&] { return object_.attributes.read(viewOf(key), value); });
}

template <class T>
ZELResult_22_3 DynamicFacet::readAs(const UnicodeString& key, T& value) {
    AttributeValue found(std::in_place_type<T>);
    ZELResult_22_3 result = readAttribute(key, found);
    if (result.isOk())
        value = std::get<T>(std::move(found));
    return result;
}

ZELResult_22_3 DynamicFacet::readInt64Attribute(const UnicodeString& key, std::int64_t& value) {
    return readAs(key, value);
}

ZELResult_22_3 DynamicFacet::readReferenceAttribute(const UnicodeString& key, PersistentHandle& target) {
    return readAs(key, target);
}

ZELResult_22_3 DynamicFacet::writeAttribute(const UnicodeString& key, const AttributeValue& value,
                                            ReferenceTracking tracking) {
    const auto describe = [&] { return describeWrite(key, value, tracking); };
    return perform(object_, __func__, describe, [&] { return object_.attributes.write(viewOf(key), value, tracking); });
}

ZELResult_22_3 DynamicFacet::appendAttribute(const UnicodeString& key, const AttributeValue& element,
                                             ReferenceTracking tracking, std::uint32_t& position) {
    const auto describe = [&] { return describeWrite(key, element, tracking); };
    return perform(object_, __func__, describe,
                   [&] { return object_.attributes.append(viewOf(key), element, tracking, position); });
}

ZELResult_22_3 DynamicFacet::removeReferenceAt(const UnicodeString& key, std::uint64_t position,
                                               ReferenceTracking tracking) {
    const auto describe = [&] { return toUtf8(key) + " " + std::to_string(position) + describeTracking(tracking); };
    return perform(object_, __func__, describe,
                   [&] { return object_.attributes.removeReferenceAt(viewOf(key), position); });
}

ZELResult_22_3 DynamicFacet::removeReferences(const UnicodeString& key, const PersistentHandle& target,
                                              ZELSequence<std::uint32_t>& positions, bool& emptied) {
    const auto describe = [&] { return toUtf8(key); };
    return perform(object_, __func__, describe, [&] {
        return object_.attributes.removeReferences(viewOf(key), StoredObject::behind(target), positions, emptied);
    });
}

ZELResult_22_3 DynamicFacet::forgetReferences(const PersistentHandle& target, std::uint64_t index) {
    return perform(object_, __func__, [&] {
        StoredObject* forgotten = nullptr;
        if (ZELResult_22_3 resolved = object_.store().resolve(target, forgotten); !resolved.isOk())
            return resolved;
        ZELResult_22_3 result = failure(HostError::NotFound, "The object has no such reference");
        for (const Referrers::Link& link : forgotten->referrers().linksOf(object_)) {
            if (link.registeredIndex == index) {
                object_.attributes.emptyReferences(link.key, *forgotten);
                result = {};
            }
        }
        return result;
    });
}

ZELResult_22_3 DynamicFacet::getReferrers(const UnicodeString& className,
                                          ZELSequence<DynamicPersistentHandle>& referrers) {
    const auto describe = [&] { return toUtf8(className); };
    return perform(object_, __func__, describe, [&] {
        referrers.clear();
        const StoredObject* previous = nullptr;
        for (const Referrers::Link& link : object_.referrers().links()) {
            if (std::exchange(previous, link.owner) != link.owner && link.owner->matchesClass(className))
                referrers.append(link.owner->dynamicHandle());
        }
    });
}

ZELResult_22_3 DynamicFacet::readSetFlag(std::uint8_t flag, bool& on) {
    const auto describe = [&] { return std::to_string(flag); };
    return perform(object_, __func__, describe, [&] { on = object_.setFlags[flag]; });
}

ZELResult_22_3 DynamicFacet::writeSetFlag(std::uint8_t flag, bool on) {
    const auto describe = [&] { return std::to_string(flag) + (on ? " on" : " off"); };
    return perform(object_, __func__, describe, [&] { object_.setFlags[flag] = on; });
}

ZELResult_22_3 DynamicFacet::readAnnotations(Annotations& annotations) {
    return perform(object_, __func__, [&] { annotations = object_.extras().annotations; });
}

ZELResult_22_3 DynamicFacet::writeAnnotations(const Annotations& annotations) {
    return perform(object_, __func__, [&] { object_.extras().annotations = annotations; });
}

} // namespace ZEL::Host
