#pragma once

#include "framework/objectmodel/IVOMObjectManager.h"
#include "framework/objectmodel/ZELIUnits.h"

// What the object core service of the host answers.

namespace ZEL::VOM {

inline constexpr const char* objectCoreServiceName = "ZEL.VOM.VOMCore";

class IVOMObjectFactoryInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMObjectFactory", {0xa2d1d8b2bb883e00, 0x82b31b4223aee3c5}};

    /// Has the manager of the type create an object. An empty handle means that nothing was created.
    virtual ObjectHandle createTypedObject(const UnicodeString& typeName, const UnicodeString& name,
                                           const ZELIService& parent) = 0;

    /// The binding of a stored object, made if need be; an empty handle for an empty one.
    virtual ObjectHandle getObjectForPersistentObject(const PersistentHandle& object) = 0;

    /// An empty handle for an unknown type.
    virtual ManagerHandle getManager(const UnicodeString& typeName) = 0;

protected:
    ~IVOMObjectFactoryInterface() = default;
};

/// Keeps the one binding of each object, until the object is deleted or the host shuts down.
class IVOMProxyCacheInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMProxyCache", {0x597950a8ca4c33ab, 0x9c846e428337fa72}};

    virtual void addProxy(const ObjectHandle& binding) = 0;

    /// An empty handle if the object has no binding yet.
    virtual ObjectHandle findProxy(const PersistentHandle& object) = 0;

protected:
    ~IVOMProxyCacheInterface() = default;
};

class IVOMCoreAccessorInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMCoreAccessor", {0x8617b37f15cc3418, 0x97506efd34750d01}};

    /// Identifies the host in error results.
    virtual std::int32_t getErrorContextCode() = 0;
    virtual ZELSmartPointer<Util::Units::ZELIUnitsInterface> getUnitsService() = 0;

    /// An empty handle if there is no such object.
    virtual PersistentHandle findObject(const GUIDDATA& guid) = 0;

    /// Tells the referrers that asked for it that the object goes, and empties every reference that remains.
    virtual void releaseReferrers(const PersistentHandle& object) = 0;

    /// Deletes the object and all that it contains.
    virtual void deleteObject(const PersistentHandle& object) = 0;

protected:
    ~IVOMCoreAccessorInterface() = default;
};

} // namespace ZEL::VOM
