#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A pressure on a list of regions. It has no coordinate system: those five operations raise.
class IVOMVariablePressureInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMVariablePressure",
                                                {0x4bab8d6839773606, 0x804eacd99debf443}};

    virtual void setMagnitude(FloatValue magnitude) = 0;
    virtual bool checksetMagnitude() = 0;
    virtual void clearsetMagnitude() = 0;
    virtual FloatValue getMagnitude() = 0;

    /// The list keeps duplicates and empty handles.
    virtual void setRegions(const ZELSequence<RegionHandle>& regions) = 0;
    virtual void addRegion(const RegionHandle& region) = 0;
    virtual ZELSequence<RegionHandle> getRegions() = 0;

    /// Removes the first entry for the region, if there is one. The flag goes with the last entry of the list.
    virtual void removeRegion(const RegionHandle& region) = 0;
    virtual bool checksetRegions() = 0;
    virtual void clearsetRegions() = 0;

protected:
    ~IVOMVariablePressureInterface() = default;
};

class IVOMVariablePressureManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMVariablePressureManager",
                                                {0xcdfeb84a46523be7, 0x8e33fa226814f4af}};

    virtual ZELSmartPointer<IVOMVariablePressureInterface> create(const UnicodeString& name,
                                                                  const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMVariablePressureInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMVariablePressureInterface> open(const UnicodeString& name,
                                                                const ZELIService& parent) = 0;

protected:
    ~IVOMVariablePressureManagerInterface() = default;
};

} // namespace ZEL::VOM
