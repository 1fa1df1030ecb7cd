/*
 * Declares a buckling load made of three force and three moment components, and its manager. Each
 * component has the same four calls: set, get, ask whether it is set, and clear. The flags are
 * separate, so a caller can set ForceX alone and leave the other five as they are.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A force and a moment for buckling. Any of the six components can be set alone.
class IVOMBucklingForceMomentLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMBucklingForceMomentLoad",
                                                {0x2acf049f95dd3b02, 0x8656687fc172cf98}};

    // The value is a FloatValue rather than a bare double, here and in the other five components.
    virtual void setForceX(FloatValue value) = 0;
    virtual FloatValue getForceX() = 0;
    // Asks about ForceX alone; there is no call here that answers for the whole force, so a caller
    // who needs that asks for X, Y and Z in turn.
    virtual bool checksetForceX() = 0;
    virtual void clearsetForceX() = 0;

    virtual void setForceY(FloatValue value) = 0;
    virtual FloatValue getForceY() = 0;
    virtual bool checksetForceY() = 0;
    virtual void clearsetForceY() = 0;

    virtual void setForceZ(FloatValue value) = 0;
    virtual FloatValue getForceZ() = 0;
    virtual bool checksetForceZ() = 0;
    virtual void clearsetForceZ() = 0;

    // The moments repeat the pattern of the forces and share no flag with them: clearing ForceX
    // leaves MomentX set.
    virtual void setMomentX(FloatValue value) = 0;
    virtual FloatValue getMomentX() = 0;
    virtual bool checksetMomentX() = 0;
    virtual void clearsetMomentX() = 0;

    virtual void setMomentY(FloatValue value) = 0;
    virtual FloatValue getMomentY() = 0;
    virtual bool checksetMomentY() = 0;
    virtual void clearsetMomentY() = 0;

    virtual void setMomentZ(FloatValue value) = 0;
    virtual FloatValue getMomentZ() = 0;
    virtual bool checksetMomentZ() = 0;
    virtual void clearsetMomentZ() = 0;

protected:
    ~IVOMBucklingForceMomentLoadInterface() = default;
};

// Has an id of its own, apart from that of the load, so an interface query for one is not answered
// with the other.
class IVOMBucklingForceMomentLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMBucklingForceMomentLoadManager",
                                                {0x511ef8296c5f34a2, 0xbef258f647eef00e}};

    virtual ZELSmartPointer<IVOMBucklingForceMomentLoadInterface> create(const UnicodeString& name,
                                                                         const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMBucklingForceMomentLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMBucklingForceMomentLoadInterface> open(const UnicodeString& name,
                                                                       const ZELIService& parent) = 0;

protected:
    ~IVOMBucklingForceMomentLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
