/*
 * Implements an object's identity, its place in the tree and its end. Parent and child are linked
 * from both sides, by the parent pointer and by a position in the parent's child list, and the two
 * must change together. Child list, referrers and extras are allocated on first use.
 */
#include "host/store/StoredObject.h"

#include "host/HostError.h"

namespace ZEL::Host {
namespace {

template <class T>
T& onDemand(std::unique_ptr<T>& member) {
    if (!member)
        member = std::make_unique<T>();
    return *member;
}

} // namespace

StoredObject::StoredObject(ObjectStore& store, std::uint64_t id, std::shared_ptr<const UnicodeString> className,
                           const UnicodeString& name, bool extendsCore)
    : extendsCore_(extendsCore), store_(&store), id_(id), className_(std::move(className)), name_(name) {}

StoredObject* StoredObject::behind(const ZELIService& handle) {
    void* object = nullptr;
    const bool found = handle && handle->getInterface(queryId, &object) == QueryStatus::found;
    return found ? static_cast<StoredObject*>(object) : nullptr;
}

ZELResult_22_3 StoredObject::goneFailure() const {
    return failure(HostError::ObjectGone, toUtf8(u"\"" + name_ + u"\" is gone: ") + goneReason_);
}

void StoredObject::rename(const UnicodeString& name) {
    // The list needs the old name as well, so this must run before `name_` changes.
    if (parent_ != nullptr)
        parent_->children_->rename(position_, name_, name);
    name_ = name;
}

const ChildList& StoredObject::children() const {
    static const ChildList none;
    return children_ ? *children_ : none;
}

ZELResult_22_3 StoredObject::moveUnder(StoredObject& parent, bool atEnd) {
    if (!parent.extendsCore_)
        return failure(HostError::BadParent, toUtf8(u"\"" + parent.name_ + u"\" cannot have children"));
    // Walks from the new parent to the root. With A above B above C, moving A under C meets A
    // after two steps and fails.
    for (const StoredObject* ancestor = &parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == this)
            return failure(HostError::BadParent, toUtf8(u"\"" + name_ + u"\" cannot be moved into itself"));
    }
    // Insert before leaving, but keep the new position aside: leaveParent() still needs the old
    // `position_` to erase the old entry, even under the same parent.
    const ChildList::Position position = onDemand(parent.children_).insert(*this, name_, atEnd);
    leaveParent();
    parent_ = &parent;
    position_ = position;
    return {};
}

void StoredObject::leaveParent() {
    if (StoredObject* parent = std::exchange(parent_, nullptr))
        parent->children_->erase(position_, name_);
}

Referrers& StoredObject::referrers() { return onDemand(referrers_); }

StoredObject::Extras& StoredObject::extras() { return onDemand(extras_); }

void StoredObject::emptyReferencesToMe() {
    if (!referrers_)
        return;
    // links() returns a copy, so the loop does not depend on the map while references are being
    // emptied.
    for (const Referrers::Link& link : referrers_->links())
        link.owner->attributes.emptyReferences(link.key, *this);
}

void StoredObject::retire(const char* reason) {
    attributes.clear();
    emptyReferencesToMe();
    leaveParent();
    // Each leaveParent() erases the front entry, so the loop ends when the list is empty.
    while (!children().all().empty())
        children().all().front()->leaveParent();
    // From here exists() is false and goneFailure() reports the reason.
    store_ = nullptr;
    goneReason_ = reason;
    extras_.reset();
    binding.reset();
}

} // namespace ZEL::Host
