#pragma once

#include "framework/objectmodel/ObjectModel.h"

namespace ZEL::VOM {

/// What every load has, in slots 129 to 144. The slots of each kind follow from 145.
///
/// Most attributes have four operations. `set` stores a value and turns the attribute's set flag on, even for an
/// empty value. `get` returns what is stored, whatever the flag says. `checkset` returns the flag. `clearset` stores
/// the empty value and turns the flag off.
///
/// A call that fails midway is not undone: a uniform load's `setType2` or `setType3` with a deleted coordinate system
/// raises, but the new type and whatever was written before stay, beside the old coordinate system. After such an
/// error, repeat the call with sound arguments or `clearset` the load before you use it.
class IVOMLoadInterface : public IVOMExtendedCoreObjectInterface {
public:
    using Base = IVOMExtendedCoreObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMLoad", {0x804616af668b3117, 0xbadb4385cd004c49}};

    virtual void setDescription(const UnicodeString& description) = 0;
    virtual UnicodeString getDescription() = 0;
    virtual bool checksetDescription() = 0;
    virtual void clearsetDescription() = 0;

    /// An object, usually a table, that describes how the load varies.
    virtual void setVariance(const ObjectHandle& variance) = 0;
    virtual ObjectHandle getVariance() = 0;
    virtual bool checksetVariance() = 0;
    virtual void clearsetVariance() = 0;

    /// A constant of the kind: 1 static, 2 dynamic, 3 buckling; 0 for the dummy, scalar and concentrated loads.
    virtual std::int32_t getLoadType() = 0;

    virtual void setCoordinateSystem(const CoordSystemHandle& coordinateSystem) = 0;
    virtual CoordSystemHandle getCoordinateSystem() = 0;
    virtual bool checksetCoordinateSystem() = 0;
    virtual void clearsetCoordinateSystem() = 0;

    /// 0 without a coordinate system.
    virtual std::int64_t getCoordinateSystemId() = 0;

    virtual std::uint32_t getId() = 0;
    virtual void setId(std::uint32_t id) = 0;

protected:
    ~IVOMLoadInterface() = default;
};

using LoadHandle = ZELSmartPointer<IVOMLoadInterface>;

} // namespace ZEL::VOM
