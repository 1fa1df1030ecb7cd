#pragma once

#include "framework/handles/ZELSmartPointer.h"

namespace ZEL {

/// Leads to an object without keeping it alive.
class ZELIWeakReferenceInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.ZELIWeakReference", {0x5ae2c7914f0b3d83, 0x8c69f03b27d4e1a5}};

    /// The object, or an empty handle once it has gone.
    virtual ZELIService lock() = 0;

protected:
    ~ZELIWeakReferenceInterface() = default;
};

class ZELIWeakReferenceSupportInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.ZELIWeakReferenceSupport",
                                                {0xe07f38b6d1a53c29, 0x9b41d5e2086c7fa3}};

    virtual ZELSmartPointer<ZELIWeakReferenceInterface> getWeakReference() = 0;

protected:
    ~ZELIWeakReferenceSupportInterface() = default;
};

} // namespace ZEL
