/*
 * Declares a table of load against time, and the manager that hands out such tables. The curve is
 * two parallel arrays, times and loads, with a scale factor, a delay and units beside them. It is
 * an object of its own and not a load: loads such as the enforced motion refer to it through
 * `TimeHistoryHandle`.
 */
#pragma once

#include "framework/objectmodel/ObjectModel.h"

namespace ZEL::VOM {

/// A load curve over time. Nothing is checked, not even the lengths of the arrays.
class IVOMDynamicLoadTimeHistoryInterface : public IVOMDynamicObjectInterface {
public:
    using Base = IVOMDynamicObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicLoadTimeHistory",
                                                {0x56ca02e1cba63a75, 0x84d9ca171140f1ef}};

    virtual void setScaleFactor(double value) = 0;
    virtual double getScaleFactor() = 0;
    // Belongs to `setLoads` by position, but each array is stored alone: times {0, 1, 2} beside
    // loads {5, 6} are accepted, and time 2 then has no load. Compare the lengths before you walk
    // the curve.
    virtual void setTimes(const ArrayPtr1<double>& values) = 0;
    virtual ArrayPtr1<double> getTimes() = 0;
    virtual void setLoads(const ArrayPtr1<double>& values) = 0;
    virtual ArrayPtr1<double> getLoads() = 0;
    virtual void setTimeDelay(double value) = 0;
    virtual double getTimeDelay() = 0;
    virtual void setTimeUnits(FloatValue value) = 0;
    virtual FloatValue getTimeUnits() = 0;
    virtual void setLoadUnits(FloatValue value) = 0;
    virtual FloatValue getLoadUnits() = 0;

protected:
    // Neither public nor virtual, so a client cannot delete the table through this interface.
    ~IVOMDynamicLoadTimeHistoryInterface() = default;
};

using TimeHistoryHandle = ZELSmartPointer<IVOMDynamicLoadTimeHistoryInterface>;

class IVOMDynamicLoadTimeHistoryManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicLoadTimeHistoryManager",
                                                {0x1bd67e07c6133070, 0xb100ae509ca4e179}};

    virtual ZELSmartPointer<IVOMDynamicLoadTimeHistoryInterface> create(const UnicodeString& name,
                                                                        const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMDynamicLoadTimeHistoryInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMDynamicLoadTimeHistoryInterface> open(const UnicodeString& name,
                                                                      const ZELIService& parent) = 0;

protected:
    ~IVOMDynamicLoadTimeHistoryManagerInterface() = default;
};

} // namespace ZEL::VOM
