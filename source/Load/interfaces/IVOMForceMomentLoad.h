/*
 * Declares a load made of a force and a moment, and the manager for such loads. Each of the six
 * components is an attribute of its own, with its own value and set flag, so a load may hold a
 * single one of them. There is no call that sets the whole vector: a client writes it component by
 * component.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A force and a moment. Any of the six components can be set alone.
class IVOMForceMomentLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMForceMomentLoad",
                                                {0x205e9ca0e5d53645, 0x8112f4feec4053a8}};

    // Turns on the flag of this component alone, for a zero as well: after `setForceX` with 0,
    // `checksetForceX` is true, and only `clearsetForceX` turns it off again.
    virtual void setForceX(FloatValue value) = 0;
    virtual FloatValue getForceX() = 0;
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

    // The three forces take four slots each, from 145 to 156, so the moments begin at 157 and end
    // at 168.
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
    // Not virtual, so it takes no slot in the table of methods.
    ~IVOMForceMomentLoadInterface() = default;
};

class IVOMForceMomentLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMForceMomentLoadManager",
                                                {0xfaf0a4a64ed93e62, 0xb6446fbabf6eeb8f}};

    virtual ZELSmartPointer<IVOMForceMomentLoadInterface> create(const UnicodeString& name,
                                                                 const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMForceMomentLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMForceMomentLoadInterface> open(const UnicodeString& name,
                                                               const ZELIService& parent) = 0;

protected:
    ~IVOMForceMomentLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
