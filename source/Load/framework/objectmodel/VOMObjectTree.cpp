// An object's parent and children. A tree can be deeper than the stack allows, so no walk recurses.

#include "framework/objectmodel/VOMObject.h"

#include <algorithm>
#include <iterator>

namespace ZEL::VOM {

// A missing persistent object gives an empty core instead of raising, so hasChildren and
// storedChildren report no children for it.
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

// Climbs by loop until an object has no parent; root then holds the last one found.
ZELSmartPointer<IVOMModelInterface> VOMObject::getModel() {
    ObjectHandle root;
    for (ObjectHandle ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        root = ancestor;
    // Without any parent the object itself is the top, so it is bound anew and tested. The result
    // is empty if the top is no model.
    return tryNarrow<IVOMModelInterface>(root ? root : wrapAnyObject(persistentObject_));
}

bool VOMObject::hasChildren() {
    bool any = false;
    if (const auto container = tryNarrow<IGenericContainerInterface>(storedCore()))
        requireOk(container->hasChildren(any));
    return any;
}

// Binds every direct child to compare IDs, so it costs far more than hasChildren, which only asks
// the container.
bool VOMObject::hasChildrenOfTypeID(std::uint32_t typeID) { return !getChildrenByTypeID(typeID).empty(); }

IVOMObjectSequence VOMObject::getChildren() { return wrapAll(storedChildren({})); }

// Leaves the filtering to the storage query, so only matching children are bound.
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

// Walks all descendants depth first, each parent before its children, with a vector in place of
// recursion.
IVOMObjectSequence VOMObject::getContainedObjectsByType(const UnicodeString& typeName) {
    std::vector<ObjectHandle> pending; // The next one is at the back.
    const auto visitNext = [&](const IVOMObjectSequence& children) {
        // Reversed so that the first child ends up at the back and is taken next. With children P
        // and Q, where P has a child R, the order is P, R, Q.
        std::reverse_copy(children.begin(), children.end(), std::back_inserter(pending));
    };

    IVOMObjectSequence matches;
    visitNext(getChildren());
    while (!pending.empty()) {
        // Moved out before the pop, since the slot disappears and visitNext may reallocate the
        // vector while object is still in use.
        const ObjectHandle object = std::move(pending.back());
        pending.pop_back();
        if (!object)
            continue;
        // An empty type name matches everything.
        if (typeName.isEmpty() || object->getTypeName() == typeName)
            matches.append(object);
        // Runs for objects that did not match too, because a match may lie below them.
        visitNext(object->getChildren());
    }
    return matches;
}

} // namespace ZEL::VOM
