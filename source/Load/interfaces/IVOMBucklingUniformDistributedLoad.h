#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// 1 is a pressure; 2 and 3 are loads with a direction and a coordinate system.
enum class BucklingUniformDistributedLoadType : std::int32_t {};

/// A uniform load for buckling. One flag covers all its values, so `checkset` and `checksetCoordinateSystem` agree.
///
/// A `setCoordinateSystem` that the host refuses still turns that flag on; if it was off, `clearsetCoordinateSystem`
/// turns it off again.
class IVOMBucklingUniformDistributedLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMBucklingUniformDistributedLoad",
                                                {0xd2f259df71653139, 0xaac25dbdc3f09403}};

    virtual void setPressure(FloatValue magnitude) = 0;

    /// For what these two leave behind when they raise, see `IVOMLoadInterface`.
    virtual void setType2(FloatValue magnitude, const CoordSystemHandle& coordinateSystem,
                          const FloatValue3& direction) = 0;
    virtual void setType3(FloatValue magnitude, const CoordSystemHandle& coordinateSystem,
                          const FloatValue3& direction) = 0;

    /// Raises while no type is set, as `setCoordinateSystem` does. A pressure ignores `setCoordinateSystem`.
    virtual BucklingUniformDistributedLoadType getType() = 0;
    virtual bool checkset() = 0;
    virtual void clearset() = 0;
    virtual FloatValue getMagnitude() = 0;
    virtual FloatValue3 getDirection() = 0;

protected:
    ~IVOMBucklingUniformDistributedLoadInterface() = default;
};

class IVOMBucklingUniformDistributedLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMBucklingUniformDistributedLoadManager",
                                                {0xfa986d563076371d, 0xb04ec0d01364ebb4}};

    virtual ZELSmartPointer<IVOMBucklingUniformDistributedLoadInterface> create(const UnicodeString& name,
                                                                                const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMBucklingUniformDistributedLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMBucklingUniformDistributedLoadInterface> open(const UnicodeString& name,
                                                                              const ZELIService& parent) = 0;

protected:
    ~IVOMBucklingUniformDistributedLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
