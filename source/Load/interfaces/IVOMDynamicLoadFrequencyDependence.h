/*
 * Declares a table of load amplitudes and phases over frequency, and the manager that hands such
 * tables out. Amplitudes and phases each have a frequency array of their own, so the two curves
 * can be sampled at different points. The load with forces and moments refers to these tables
 * through the handle type defined here.
 */
#pragma once

#include "framework/objectmodel/ObjectModel.h"

namespace ZEL::VOM {

/// Amplitudes and phases over frequency. Nothing is checked, not even the lengths of the arrays.
class IVOMDynamicLoadFrequencyDependenceInterface : public IVOMDynamicObjectInterface {
public:
    using Base = IVOMDynamicObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicLoadFrequencyDependence",
                                                {0x2d2e803996c5362c, 0xa14a2cb4b7c8e876}};

    // Frequencies and amplitudes are set by separate calls, so between the two the lengths may
    // differ; it is up to the caller to bring them into line.
    virtual void setLoadFrequencies(const ArrayPtr1<double>& values) = 0;
    virtual ArrayPtr1<double> getLoadFrequencies() = 0;
    virtual void setLoadAmplitudes(const ArrayPtr1<double>& values) = 0;
    virtual ArrayPtr1<double> getLoadAmplitudes() = 0;
    // These go with the phase values, not with the amplitudes: three load frequencies and two
    // phase frequencies can stand side by side.
    virtual void setPhaseFrequencies(const ArrayPtr1<double>& values) = 0;
    virtual ArrayPtr1<double> getPhaseFrequencies() = 0;
    virtual void setPhaseValues(const ArrayPtr1<double>& values) = 0;
    virtual ArrayPtr1<double> getPhaseValues() = 0;
    // Frequencies share this one unit setting, while loads and phases have one each.
    virtual void setFrequencyUnits(FloatValue value) = 0;
    virtual FloatValue getFrequencyUnits() = 0;
    virtual void setLoadUnits(FloatValue value) = 0;
    virtual FloatValue getLoadUnits() = 0;
    virtual void setPhaseUnits(FloatValue value) = 0;
    virtual FloatValue getPhaseUnits() = 0;

protected:
    ~IVOMDynamicLoadFrequencyDependenceInterface() = default;
};

using FrequencyDependenceHandle = ZELSmartPointer<IVOMDynamicLoadFrequencyDependenceInterface>;

// The tables are made and opened here, apart from the loads that use them.
class IVOMDynamicLoadFrequencyDependenceManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicLoadFrequencyDependenceManager",
                                                {0x0e8be85774b03bd2, 0x9f1af4ab09c74773}};

    virtual ZELSmartPointer<IVOMDynamicLoadFrequencyDependenceInterface> create(const UnicodeString& name,
                                                                                const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMDynamicLoadFrequencyDependenceInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMDynamicLoadFrequencyDependenceInterface> open(const UnicodeString& name,
                                                                              const ZELIService& parent) = 0;

protected:
    ~IVOMDynamicLoadFrequencyDependenceManagerInterface() = default;
};

} // namespace ZEL::VOM
