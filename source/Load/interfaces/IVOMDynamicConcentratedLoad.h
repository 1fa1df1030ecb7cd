/*
 * Declares a load at a point whose three forces and three moments each follow a curve over time,
 * and the manager for such loads. A curve goes in and comes out whole, as a scale factor, times,
 * loads and a delay, so no call changes one part of it alone. The time units stand apart from the
 * curves and have their own flag.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// Forces and moments over time at a point. The load keeps each curve in a time history that it creates itself.
class IVOMDynamicConcentratedLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicConcentratedLoad",
                                                {0x2417ff08d7cb3d58, 0x90b89efd4a4f9c8e}};

    // One setting serves the whole load: the setters for the curves take no units, so the six
    // components cannot differ in them.
    virtual void setTimeUnits(FloatValue units) = 0;
    virtual FloatValue getTimeUnits() = 0;
    virtual bool checksetTimeUnits() = 0;
    virtual void clearsetTimeUnits() = 0;

    /// The six components work alike. Setting raises, and stores nothing, unless there are as many times as loads
    /// and the times only rise or only fall. A component without a curve reads as zeros and empty arrays.
    virtual void setXForce(double scaleFactor, const ArrayPtr1<double>& times, const ArrayPtr1<double>& loads,
                           double timeDelay) = 0;
    // All four results come back through the parameters. Reading does not raise for a component
    // without a curve, so a caller who must know whether there is one asks checksetXForce.
    virtual void getXForce(double& scaleFactor, ArrayPtr1<double>& times, ArrayPtr1<double>& loads,
                           double& timeDelay) = 0;
    virtual bool checksetXForce() = 0;
    virtual void clearsetXForce() = 0;

    // Three loads with times {0, 1, 2} or {2, 1, 0} are accepted. Times {0, 2, 1} raise because
    // they turn back, and {0, 1} raise because there are only two of them for three loads.
    virtual void setYForce(double scaleFactor, const ArrayPtr1<double>& times, const ArrayPtr1<double>& loads,
                           double timeDelay) = 0;
    virtual void getYForce(double& scaleFactor, ArrayPtr1<double>& times, ArrayPtr1<double>& loads,
                           double& timeDelay) = 0;
    virtual bool checksetYForce() = 0;
    virtual void clearsetYForce() = 0;

    // The delay and the scale factor belong to this curve only, so each component can start at its
    // own time.
    virtual void setZForce(double scaleFactor, const ArrayPtr1<double>& times, const ArrayPtr1<double>& loads,
                           double timeDelay) = 0;
    virtual void getZForce(double& scaleFactor, ArrayPtr1<double>& times, ArrayPtr1<double>& loads,
                           double& timeDelay) = 0;
    virtual bool checksetZForce() = 0;
    virtual void clearsetZForce() = 0;

    // The moments take the same arguments under the same rules as the forces, and each has its own
    // flag.
    virtual void setXMoment(double scaleFactor, const ArrayPtr1<double>& times, const ArrayPtr1<double>& loads,
                            double timeDelay) = 0;
    virtual void getXMoment(double& scaleFactor, ArrayPtr1<double>& times, ArrayPtr1<double>& loads,
                            double& timeDelay) = 0;
    virtual bool checksetXMoment() = 0;
    virtual void clearsetXMoment() = 0;

    virtual void setYMoment(double scaleFactor, const ArrayPtr1<double>& times, const ArrayPtr1<double>& loads,
                            double timeDelay) = 0;
    virtual void getYMoment(double& scaleFactor, ArrayPtr1<double>& times, ArrayPtr1<double>& loads,
                            double& timeDelay) = 0;
    virtual bool checksetYMoment() = 0;
    virtual void clearsetYMoment() = 0;

    virtual void setZMoment(double scaleFactor, const ArrayPtr1<double>& times, const ArrayPtr1<double>& loads,
                            double timeDelay) = 0;
    virtual void getZMoment(double& scaleFactor, ArrayPtr1<double>& times, ArrayPtr1<double>& loads,
                            double& timeDelay) = 0;
    virtual bool checksetZMoment() = 0;
    virtual void clearsetZMoment() = 0;

protected:
    ~IVOMDynamicConcentratedLoadInterface() = default;
};

class IVOMDynamicConcentratedLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicConcentratedLoadManager",
                                                {0xadf21752e9b631fc, 0xafafc3ba63b43254}};

    // Callers supply only the name and parent of the load; they do not pass in time histories,
    // since the load makes those itself.
    virtual ZELSmartPointer<IVOMDynamicConcentratedLoadInterface> create(const UnicodeString& name,
                                                                         const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMDynamicConcentratedLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMDynamicConcentratedLoadInterface> open(const UnicodeString& name,
                                                                       const ZELIService& parent) = 0;

protected:
    ~IVOMDynamicConcentratedLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
