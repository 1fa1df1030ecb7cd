/*
 * Declares a gravity load, held as a direction and a scale factor that are set and cleared
 * separately, and the manager for such loads. Both attributes follow the rules given at
 * `IVOMLoadInterface`.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// Gravity: a direction and a scale factor.
class IVOMGravityLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMGravityLoad", {0x1adfc505c02b3565, 0xa979d2264fddf9c6}};

    virtual void setGravityDirection(const FloatValue3& direction) = 0;
    virtual FloatValue3 getGravityDirection() = 0;
    virtual bool checksetGravityDirection() = 0;
    virtual void clearsetGravityDirection() = 0;

    // Leaves the direction and its flag as they are, so a client that needs both has to test both
    // flags.
    virtual void setGravityScaleFactor(FloatValue scaleFactor) = 0;
    virtual FloatValue getGravityScaleFactor() = 0;
    virtual bool checksetGravityScaleFactor() = 0;
    virtual void clearsetGravityScaleFactor() = 0;

protected:
    ~IVOMGravityLoadInterface() = default;
};

// The way to create a gravity load: `createLoadDefinition` of a load definition set does not offer
// this kind.
class IVOMGravityLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMGravityLoadManager",
                                                {0x47614bef90183132, 0x9ab80a69e09258d5}};

    virtual ZELSmartPointer<IVOMGravityLoadInterface> create(const UnicodeString& name, const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMGravityLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMGravityLoadInterface> open(const UnicodeString& name, const ZELIService& parent) = 0;

protected:
    ~IVOMGravityLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
