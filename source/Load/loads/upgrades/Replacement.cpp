/*
 * Looks up the name, parent and container of an old object once, so that successors can be created
 * in that container under the same name plus a suffix.
 */
#include "loads/upgrades/Replacement.h"

namespace ZEL::VOM {

Replacement::Replacement(const Upgrade& upgrade, const ObjectHandle& old)
    : upgrade_(upgrade), factory_(upgrade.object.getObjectFactory()), name_(old->getName()), parent_(old->getParent()) {
    // Has to come before the next step, which dereferences the parent; `fail` does not return.
    if (!parent_)
        upgrade.fail(u"the old object has no parent");
    container_ = parent_->getCoreObject();
    if (!container_)
        upgrade.fail(u"the parent of the old object has no core object");
}

ObjectHandle Replacement::create(const char16_t* typeName, const UnicodeString& suffix) const {
    return factory_->createTypedObject(typeName, name_ + suffix, container_);
}

void Replacement::report(const ObjectHandle& successor) const {
    if (successor)
        upgrade_.newObjects = IVOMObjectSequence{successor};
}

} // namespace ZEL::VOM
