#pragma once

#include "interfaces/IVOMDynamicLoadFrequencyDependence.h"
#include "interfaces/IVOMDynamicLoadTimeHistory.h"
#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// 1 is a pressure; 2 and 3 are loads with a direction and a coordinate system.
enum class DynamicUniformDistributedLoadType : std::int32_t {};

/// A uniform load whose magnitude stands in a table. `clearset` leaves the tables and numbers after it alone.
class IVOMDynamicUniformDistributedLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicUniformDistributedLoad",
                                                {0xe799bbc1ffbd35a8, 0x8a789af84c91c53b}};

    virtual void setPressure() = 0;

    /// For what these two leave behind when they raise, see `IVOMLoadInterface`.
    virtual void setType2(const CoordSystemHandle& coordinateSystem, const FloatValue3& direction) = 0;
    virtual void setType3(const CoordSystemHandle& coordinateSystem, const FloatValue3& direction) = 0;

    /// Raises while no type is set, as `setCoordinateSystem` does. A pressure ignores `setCoordinateSystem`.
    virtual DynamicUniformDistributedLoadType getType() = 0;
    virtual bool checkset() = 0;
    virtual void clearset() = 0;
    virtual FloatValue3 getDirection() = 0;

    virtual void setTimeData(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeData() = 0;
    virtual bool checksetTimeData() = 0;
    virtual void clearsetTimeData() = 0;

    virtual void setFreqData(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqData() = 0;
    virtual bool checksetFreqData() = 0;
    virtual void clearsetFreqData() = 0;

    virtual void setLoadingApproach(std::int32_t approach) = 0;
    virtual std::int32_t getLoadingApproach() = 0;
    virtual bool checksetLoadingApproach() = 0;
    virtual void clearsetLoadingApproach() = 0;

    virtual void setSourceDomain(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomain() = 0;
    virtual bool checksetSourceDomain() = 0;
    virtual void clearsetSourceDomain() = 0;

protected:
    ~IVOMDynamicUniformDistributedLoadInterface() = default;
};

class IVOMDynamicUniformDistributedLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicUniformDistributedLoadManager",
                                                {0xdf1187da296b3c20, 0x8bce93a3c1a7e0a5}};

    virtual ZELSmartPointer<IVOMDynamicUniformDistributedLoadInterface> create(const UnicodeString& name,
                                                                               const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMDynamicUniformDistributedLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMDynamicUniformDistributedLoadInterface> open(const UnicodeString& name,
                                                                             const ZELIService& parent) = 0;

protected:
    ~IVOMDynamicUniformDistributedLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
