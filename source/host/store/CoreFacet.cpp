#include "host/store/Facets.h"

#include "host/TypeNames.h"
#include "host/store/Perform.h"

namespace ZEL::Host {
namespace {

using PersistenceFW::CAEData::NewObject;

std::string describeNewObject(const NewObject& object) {
    return toUtf8(object.className) + (object.extendsCore ? " extended" : " plain") +
           (object.shownInTree ? " shown" : " hidden") + " group " + std::to_string(static_cast<int>(object.group)) +
           " under [" + toUtf8(object.parentTypes) + "]";
}

bool isListed(const UnicodeString& type, const UnicodeString& list) {
    return (u"," + list + u",").indexOf(u"," + type + u",") >= 0;
}

} // namespace

ZELResult_22_3 CoreFacet::createChild(const NewObject& description, DynamicPersistentHandle& child) {
    const auto describe = [&] { return describeNewObject(description); };
    return perform(object_, __func__, describe, [&] {
        const UnicodeString ownType = object_.className() == modelTypeName ? modelTypeName : genericContainerTypeName;
        if (!description.parentTypes.isEmpty() && !isListed(ownType, description.parentTypes)) {
            return failure(HostError::BadParent, toUtf8(description.className + u" cannot be created in a " + ownType +
                                                        u", only in: " + description.parentTypes));
        }
        StoredObject& created =
            object_.store().create(description.className, description.name, description.extendsCore);
        child = created.dynamicHandle();
        return created.moveUnder(object_, true);
    });
}

ZELResult_22_3 CoreFacet::openChild(const UnicodeString& name, const UnicodeString& className,
                                    DynamicPersistentHandle& child) {
    return perform(object_, __func__, [&] {
        for (StoredObject* candidate : object_.children().named(name)) {
            if (candidate->className() == className) {
                child = candidate->dynamicHandle();
                return ZELResult_22_3();
            }
        }
        return failure(HostError::NotFound,
                       toUtf8(u"\"" + object_.name() + u"\" has no " + className + u" named \"" + name + u"\""));
    });
}

ZELResult_22_3 CoreFacet::removeChild(const DynamicPersistentHandle& child) {
    return perform(object_, __func__, [&] {
        StoredObject* removed = StoredObject::behind(child);
        if (removed == nullptr || removed->parent() != &object_)
            return failure(HostError::NotFound, toUtf8(u"The object is not a child of \"" + object_.name() + u"\""));
        removed->leaveParent();
        return ZELResult_22_3();
    });
}

ZELResult_22_3 CoreFacet::findChildren(const PersistenceFW::CAEData::ChildQuery& query,
                                       ZELSequence<DynamicPersistentHandle>& children) {
    return perform(object_, __func__, [&] {
        if (!query.attributeKeys.empty() || !query.attributeValues.empty())
            return failure(HostError::NotProvided, "findChildren: this host does not provide a search by attribute");
        children.clear();
        const ChildList& list = object_.children();
        for (StoredObject* child : query.name.isEmpty() ? list.all() : list.named(query.name)) {
            if (child->matchesClass(query.className))
                children.append(child->dynamicHandle());
        }
        return ZELResult_22_3();
    });
}

ZELResult_22_3 CoreFacet::hasChildren(bool& any) {
    return perform(object_, __func__, [&] { any = !object_.children().all().empty(); });
}

} // namespace ZEL::Host
