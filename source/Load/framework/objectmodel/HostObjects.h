/*
 * Declares four interfaces, of which the model extends the extended core object and the others the
 * dynamic object. Only the coordinate system and the table add operations; the other two serve as
 * distinct types for handles and queries. In each, `Base` must name the class it derives from,
 * since handles and queries rely on it.
 */
#pragma once

#include "framework/objectmodel/IVOMDynamicObject.h"

// The host's own objects, as far as components refer to them.

namespace ZEL::VOM {

class IVOMModelInterface : public IVOMExtendedCoreObjectInterface {
public:
    using Base = IVOMExtendedCoreObjectInterface;
    // Queries compare the id and not the text, so a changed id would cut off components built with
    // the old one.
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMModel", {0xbbb920bcdc3c3824, 0xa70ef9c8fbcfd7b1}};

protected:
    ~IVOMModelInterface() = default;
};

class IVOMCoordSystemInterface : public IVOMDynamicObjectInterface {
public:
    using Base = IVOMDynamicObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMCoordSystem", {0x6cf0555f86a53adb, 0x9c68ce25aed68b32}};

    // Takes the first slot after those inherited, so an operation added to any base would move it.
    virtual std::int64_t getSystemId() = 0;

protected:
    ~IVOMCoordSystemInterface() = default;
};

class IVOMDiscreteRegionInterface : public IVOMDynamicObjectInterface {
public:
    using Base = IVOMDynamicObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDiscreteRegion", {0x3a7d08458aef39b7, 0x9376e72763ecb988}};

protected:
    ~IVOMDiscreteRegionInterface() = default;
};

/// Two columns of numbers, each with or without a unit.
class IVOMRealRealTableInterface : public IVOMDynamicObjectInterface {
public:
    using Base = IVOMDynamicObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMRealRealTable", {0xed8063d0b6c63729, 0x9f050534a316e0f5}};

    virtual FloatValue getXUnits() = 0;
    virtual bool checksetXUnits() = 0;
    virtual FloatValue getYUnits() = 0;
    virtual bool checksetYUnits() = 0;
    // The values are bare doubles, so a reader needs the unit operations above to interpret them.
    virtual ArrayPtr1<double> getXValues() = 0;
    virtual ArrayPtr1<double> getYValues() = 0;

protected:
    ~IVOMRealRealTableInterface() = default;
};

using CoordSystemHandle = ZELSmartPointer<IVOMCoordSystemInterface>;
using RegionHandle = ZELSmartPointer<IVOMDiscreteRegionInterface>;

} // namespace ZEL::VOM
