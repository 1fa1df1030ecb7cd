#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// 1 is a pressure; 2 and 3 are loads with a direction and a coordinate system.
enum class UniformDistributedLoadType : std::int32_t {};

/// A pressure, or a uniform load in a direction.
class IVOMUniformDistributedLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMUniformDistributedLoad",
                                                {0x7060ea0d28583f27, 0x9cb1be5cb8b8ecf4}};

    virtual void setPressure(FloatValue magnitude) = 0;

    /// For what these two leave behind when they raise, see `IVOMLoadInterface`.
    virtual void setType2(FloatValue magnitude, const CoordSystemHandle& coordinateSystem,
                          const FloatValue3& direction) = 0;
    virtual void setType3(FloatValue magnitude, const CoordSystemHandle& coordinateSystem,
                          const FloatValue3& direction) = 0;

    /// Raises while no type is set, as `setCoordinateSystem` does. A pressure ignores `setCoordinateSystem`.
    virtual UniformDistributedLoadType getType() = 0;
    virtual bool checkset() = 0;
    virtual void clearset() = 0;
    virtual FloatValue getMagnitude() = 0;
    virtual FloatValue3 getDirection() = 0;

protected:
    ~IVOMUniformDistributedLoadInterface() = default;
};

class IVOMUniformDistributedLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMUniformDistributedLoadManager",
                                                {0x0270e02c4d14310d, 0xbf06d9a461ccbc12}};

    virtual ZELSmartPointer<IVOMUniformDistributedLoadInterface> create(const UnicodeString& name,
                                                                        const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMUniformDistributedLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMUniformDistributedLoadInterface> open(const UnicodeString& name,
                                                                      const ZELIService& parent) = 0;

protected:
    ~IVOMUniformDistributedLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
