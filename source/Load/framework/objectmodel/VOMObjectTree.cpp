// An object's parent and children.

#include "framework/objectmodel/VOMObject.h"

namespace ZEL::VOM {

PersistentHandle VOMObject::storedCore() const {
    PersistentHandle core;
    if (persistentObject_)
        requireOk(persistentObject_->getCoreObject(core));
    return core;
}

PersistentHandle VOMObject::storedParent() const {
    PersistentHandle parent;
    requireOk(stored().getParent(parent));
    return parent;
}

ZELSequence<DynamicPersistentHandle> VOMObject::storedChildren(const PersistenceFW::CAEData::ChildQuery& query) const {
    ZELSequence<DynamicPersistentHandle> children;
    if (const auto container = tryNarrow<IGenericContainerInterface>(storedCore()))
        requireOk(container->findChildren(query, children));
    return children;
}

ObjectHandle VOMObject::getParent() { return wrapAnyObject(storedParent()); }

void VOMObject::reParent(const ObjectHandle& parent) {
    requireOk(stored().setParent(parent ? parent->getDynObject() : PersistentHandle(), true));
}

ZELSmartPointer<IVOMModelInterface> VOMObject::getModel() {
    if (const ObjectHandle parent = getParent())
        return parent->getModel();
    return tryNarrow<IVOMModelInterface>(wrapAnyObject(persistentObject_));
}

bool VOMObject::hasChildren() { return !storedChildren({}).empty(); }

bool VOMObject::hasChildrenOfTypeID(std::uint32_t typeID) { return !getChildrenByTypeID(typeID).empty(); }

IVOMObjectSequence VOMObject::getChildren() { return wrapAll(storedChildren({})); }

IVOMObjectSequence VOMObject::getChildrenByType(const UnicodeString& typeName) {
    return wrapAll(storedChildren({{}, typeName, {}, {}}));
}

IVOMObjectSequence VOMObject::getChildrenByTypeID(std::uint32_t typeID) {
    IVOMObjectSequence matches;
    for (const ObjectHandle& child : getChildren()) {
        if (child && child->getTypeID() == typeID)
            matches.append(child);
    }
    return matches;
}

ObjectHandle VOMObject::findChild(std::uint32_t typeID, const UnicodeString& name) {
    for (const ObjectHandle& child : wrapAll(storedChildren({name, {}, {}, {}}))) {
        // The query alone would take an empty name for any.
        if (child && child->getTypeID() == typeID && child->getName() == name)
            return child;
    }
    return {};
}

IVOMObjectSequence VOMObject::getContainedObjects() { return getContainedObjectsByType({}); }

IVOMObjectSequence VOMObject::getContainedObjectsByType(const UnicodeString& typeName) {
    IVOMObjectSequence matches;
    for (const ObjectHandle& child : getChildren()) {
        if (!child)
            continue;
        if (typeName.isEmpty() || child->getTypeName() == typeName)
            matches.append(child);
        for (const ObjectHandle& descendant : child->getContainedObjectsByType(typeName))
            matches.append(descendant);
    }
    return matches;
}

} // namespace ZEL::VOM
