#pragma once

#include "framework/objectmodel/ObjectModel.h"
#include "framework/services/ZELIServiceAccess.h"

#include <vector>

namespace ZEL::VOM {

/// The base of every manager: it reaches the persistent objects, and the derived class binds them.
/// `IVOMObjectManagerInterface` describes the virtual operations.
class VOM_BASE_API VOMObjectManager {
public:
    VOMObjectManager(Framework::ZELIServiceAccess* access, const ObjectFactoryHandle& factory);
    VOMObjectManager(const VOMObjectManager&) = delete;
    VOMObjectManager& operator=(const VOMObjectManager&) = delete;

    virtual ~VOMObjectManager();
    virtual void registerExtensionFactory(const ExtensionFactoryHandle& factory, const UnicodeString& name,
                                          const ZELUUIDSequence& ids);
    virtual void removeExtensionFactory(const ZELUUIDSequence& ids);
    virtual ZELResult_22_3 getExtensionFactory(ZELUUID id, ExtensionFactoryHandle& factory, ZELUUIDSequence& ids,
                                               UnicodeString& name);
    virtual UnicodeString getTypeName() = 0;
    virtual UnicodeString getManagerInterfaceName() = 0;
    virtual UnicodeString getObjectInterfaceName() = 0;
    virtual ObjectFactoryHandle getObjectFactory();
    virtual ObjectHandle createObject(const UnicodeString& name, const ZELIService& parent) = 0;
    virtual ObjectHandle wrapObject(const ZELIService& object) = 0;
    virtual ObjectHandle openObject(const UnicodeString& name, const ZELIService& parent) = 0;
    virtual void setDebug(std::int64_t level);
    virtual std::int64_t getDebug();
    virtual bool getUseProxyCache();

protected:
    Framework::ZELIServiceAccess* getServiceAccess() const { return access_; }

    // In all of these an empty `className` stands for the manager's type name.
    DynamicPersistentHandle createExtendedCore(const UnicodeString& name, const ZELIService& parent,
                                               VOMObjectTypeGroups group, bool shownInTree,
                                               const UnicodeString& parentTypes, const UnicodeString& className);
    DynamicPersistentHandle createDPO(const UnicodeString& name, const ZELIService& parent, VOMObjectTypeGroups group,
                                      bool shownInTree, const UnicodeString& parentTypes,
                                      const UnicodeString& className);

    /// Raises if the parent has no such child. An object stored under a legacy class name is wrapped, not opened.
    DynamicPersistentHandle openDPO(const UnicodeString& name, const ZELIService& parent,
                                    const UnicodeString& className);

    /// Sets `existing` to the object's binding, if it has one, and tells whether it has.
    bool quickwrapDPO(const DynamicPersistentHandle& object, ObjectHandle& existing);

    /// `getPFWDPO` and `quickwrapDPO` in one. Raises for an object without a binding that is of another class.
    DynamicPersistentHandle wrapDPO(const ZELIService& object, ObjectHandle& existing, const UnicodeString& className);

    /// The same, and `object` may be a core object too.
    DynamicPersistentHandle wrapExtendedCore(const ZELIService& object, ObjectHandle& existing,
                                             const UnicodeString& className);

    /// What stands behind a binding or a persistent object; empty for an empty handle. Raises for anything else.
    PersistentHandle getPFWPO(const std::string& operation, const ZELIService& object);

    /// The same, but empty for a core object too.
    DynamicPersistentHandle getPFWDPO(const std::string& operation, const ZELIService& object);

    /// Raises a user exception that names the type and the operation.
    [[noreturn]] void refuse(const std::string& operation, const std::string& reason);

private:
    struct Extension {
        ExtensionFactoryHandle factory;
        UnicodeString name;
        ZELUUIDSequence ids;
    };

    DynamicPersistentHandle createChild(const ZELIService& parent, const PersistenceFW::CAEData::NewObject& child);
    ZELSmartPointer<IContainerInterface> containerOf(const std::string& operation, const ZELIService& parent);
    UnicodeString classNameOr(const UnicodeString& className);

    Framework::ZELIServiceAccess* access_;
    ObjectFactoryHandle factory_;
    std::int64_t debugLevel_ = 0;
    std::vector<Extension> extensions_; // Newest first.
};

} // namespace ZEL::VOM
