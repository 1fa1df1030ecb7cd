#pragma once

#include "framework/objectmodel/IVOMObjectManager.h"

namespace ZEL::VOM {

/// A service that contributes types to the object model.
class IVOMObjectServiceInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMObjectService", {0xb35e30e5d0843bf2, 0xa580fe146e5f3789}};

    /// Where `getManager` turns for the types that are not this service's.
    virtual void setFallbackFactory(const ObjectFactoryHandle& factory) = 0;

    /// The type names of the managers, in the order of registration.
    virtual ZELSequence<UnicodeString> getAdaptedTypes() = 0;

    /// An empty handle for an unknown type.
    virtual ManagerHandle getManager(const UnicodeString& typeName) = 0;

    /// Sets the debug level of the service and of its managers.
    virtual void setDebug(std::int64_t level) = 0;
    virtual std::int64_t getDebug() = 0;

protected:
    ~IVOMObjectServiceInterface() = default;
};

} // namespace ZEL::VOM
