/*
 * Declares a load that holds a force as a direction and a scale factor, and the manager for such
 * loads. The force is the product of the two, so neither says anything about it alone. Each has
 * its own set flag, and both flags have to be tested to know that the force is complete.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A force as a direction times a scale factor. One stored at version 40 is upgraded to a force-moment load.
class IVOMScalarForceLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMScalarForceLoad",
                                                {0x1c845725a6073c22, 0x9271831594ac1450}};

    // With direction {0, 0, -1} and scale factor 50 the force is {0, 0, -50}.
    virtual void setForceDirection(const FloatValue3& direction) = 0;
    virtual FloatValue3 getForceDirection() = 0;
    virtual bool checksetForceDirection() = 0;
    virtual void clearsetForceDirection() = 0;

    // Changes the size of the force without touching the direction; a negative factor turns the
    // force round.
    virtual void setForceScaleFactor(FloatValue scaleFactor) = 0;
    virtual FloatValue getForceScaleFactor() = 0;
    virtual bool checksetForceScaleFactor() = 0;
    virtual void clearsetForceScaleFactor() = 0;

protected:
    ~IVOMScalarForceLoadInterface() = default;
};

class IVOMScalarForceLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMScalarForceLoadManager",
                                                {0x81317bcb5c0a31e9, 0xa44f78cbd1605f46}};

    virtual ZELSmartPointer<IVOMScalarForceLoadInterface> create(const UnicodeString& name,
                                                                 const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMScalarForceLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMScalarForceLoadInterface> open(const UnicodeString& name,
                                                               const ZELIService& parent) = 0;

protected:
    ~IVOMScalarForceLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
