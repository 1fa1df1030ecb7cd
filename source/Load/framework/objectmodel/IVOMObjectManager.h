#pragma once

#include "framework/objectmodel/IVOMObject.h"

namespace ZEL::VOM {

/// Makes objects that add interfaces to the objects of a type.
class IVOMExtensionFactoryInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMExtensionFactory",
                                                {0x214c67cfdabc3e1d, 0x98f51a87d2193acb}};

    /// The extension lives as long as `object` does, so it must hold that weakly, if at all.
    virtual ZELIService createExtension(const ZELIService& object, const std::string& context) = 0;

protected:
    ~IVOMExtensionFactoryInterface() = default;
};

using ExtensionFactoryHandle = ZELSmartPointer<IVOMExtensionFactoryInterface>;

/// Slots 5 to 7 of every manager.
class IVOMExtensionObjectManagerInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMExtensionObjectManager",
                                                {0xaf02b0891f6e3fe7, 0xa9e46cd7cff78cb8}};

    /// Of several factories for one interface id, the one registered last is used. The manager holds the factory
    /// until it is removed, so remove one that holds the manager or its objects before the host shuts down.
    virtual void registerExtensionFactory(const ExtensionFactoryHandle& factory, const UnicodeString& name,
                                          const ZELUUIDSequence& ids) = 0;

    /// Removes each factory that was registered for one of the ids; there need not be any.
    virtual void removeExtensionFactory(const ZELUUIDSequence& ids) = 0;

    /// Fails if no factory was registered for the id.
    virtual ZELResult_22_3 getExtensionFactory(ZELUUID id, ExtensionFactoryHandle& factory, ZELUUIDSequence& ids,
                                               UnicodeString& name) = 0;

protected:
    ~IVOMExtensionObjectManagerInterface() = default;
};

/// Slots 8 to 17 of every manager: the way to the objects of one type. A parent is a model, another object that
/// can have children, or the core of either. An object has one binding, which open and wrap return if it exists.
class IVOMObjectManagerInterface : public IVOMExtensionObjectManagerInterface {
public:
    using Base = IVOMExtensionObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMObjectManager", {0x434095a8f58b3185, 0xb5f08a238c767bf5}};

    virtual UnicodeString getTypeName() = 0;
    virtual UnicodeString getManagerInterfaceName() = 0;
    virtual UnicodeString getObjectInterfaceName() = 0;
    virtual ObjectFactoryHandle getObjectFactory() = 0;
    virtual ObjectHandle createObject(const UnicodeString& name, const ZELIService& parent) = 0;
    virtual ObjectHandle wrapObject(const ZELIService& object) = 0;
    virtual ObjectHandle openObject(const UnicodeString& name, const ZELIService& parent) = 0;

    /// The debug level that objects start with.
    virtual void setDebug(std::int64_t level) = 0;
    virtual std::int64_t getDebug() = 0;
    virtual bool getUseProxyCache() = 0;

protected:
    ~IVOMObjectManagerInterface() = default;
};

} // namespace ZEL::VOM
