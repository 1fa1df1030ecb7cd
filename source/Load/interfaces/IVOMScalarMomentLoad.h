/*
 * Declares the counterpart of the scalar force load for a moment, again a direction and a scale
 * factor with separate set flags, and its manager. Its methods stand in the same slots as those of
 * the scalar force load, 145 to 152, so only the interface id tells the two apart.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A moment as a direction times a scale factor. One stored at version 40 is upgraded to a force-moment load.
class IVOMScalarMomentLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMScalarMomentLoad",
                                                {0x3d86a46313573bdb, 0x94e4df926fcf3780}};

    // With direction {1, 0, 0} and scale factor 20 the moment is {20, 0, 0}, about the x axis.
    virtual void setMomentDirection(const FloatValue3& direction) = 0;
    virtual FloatValue3 getMomentDirection() = 0;
    virtual bool checksetMomentDirection() = 0;
    virtual void clearsetMomentDirection() = 0;

    virtual void setMomentScaleFactor(FloatValue scaleFactor) = 0;
    virtual FloatValue getMomentScaleFactor() = 0;
    virtual bool checksetMomentScaleFactor() = 0;
    virtual void clearsetMomentScaleFactor() = 0;

protected:
    ~IVOMScalarMomentLoadInterface() = default;
};

// `getLoadType` is 0 for scalar loads, so it cannot tell a client which manager should wrap an
// object.
class IVOMScalarMomentLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMScalarMomentLoadManager",
                                                {0xa3519ce19d643f8e, 0xbb83d8cae2237b7d}};

    virtual ZELSmartPointer<IVOMScalarMomentLoadInterface> create(const UnicodeString& name,
                                                                  const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMScalarMomentLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMScalarMomentLoadInterface> open(const UnicodeString& name,
                                                                const ZELIService& parent) = 0;

protected:
    ~IVOMScalarMomentLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
