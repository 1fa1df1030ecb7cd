#pragma once

#include "framework/services/ZELIServiceAccess.h"
#include "loads/upgrades/Upgrade.h"

// The steps of the upgrades that replace an object. They leave the old object as it is, put the new one beside it
// under the same name, and undo nothing when they fail.

namespace ZEL::VOM {

/// The binding of the persistent object that is to be upgraded. Raises if there is none or it is not an `Interface`.
template <class Interface>
ZELSmartPointer<Interface> wrapOldObject(const Upgrade& upgrade) {
    ZELSmartPointer<Interface> old = upgrade.object.wrapAnyObject(upgrade.persistentObject);
    if (!old)
        upgrade.fail(u"wrapping the persistent object gave no object");
    return old;
}

/// The object behind a binding of this component, for attributes that no interface offers any more.
/// The cast is unchecked: narrow the binding to the interface of `Implementation` first.
template <class Implementation>
Implementation& implementationOf(const ZELSmartPointer<Framework::ZELIServiceAccess>& binding) {
    return *static_cast<Implementation*>(binding->getImplementation());
}

/// Where the successor of an old object goes.
class Replacement {
public:
    /// Raises if the old object has no parent.
    Replacement(const Upgrade& upgrade, const ObjectHandle& old);

    const ObjectHandle& parent() const { return parent_; }

    /// A new object beside the old one, with its name and a suffix; empty if the factory creates none.
    ObjectHandle create(const char16_t* typeName, const UnicodeString& suffix = {}) const;

    /// Makes the successor the only entry of the upgrade's output, if there is one.
    void report(const ObjectHandle& successor) const;

private:
    const Upgrade& upgrade_;
    ObjectFactoryHandle factory_;
    UnicodeString name_;
    ObjectHandle parent_;
    ZELSmartPointer<IContainerInterface> container_;
};

} // namespace ZEL::VOM
