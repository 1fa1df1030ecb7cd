/*
 * Maps each of the six force and moment components to its name and to the member functions that
 * set or read it on the static and the dynamic interface. Upgrades pick one row by component, or
 * loop over the rows, and call through the pointer on the load at hand.
 */
#pragma once

#include "interfaces/IVOMDynamicForceMomentLoad.h"
#include "interfaces/IVOMForceMomentLoad.h"
#include "loads/ComponentFamily.h"

namespace ZEL::VOM {

/// The operations of the force-moment interfaces for one component, so that an upgrade can loop over them.
struct ComponentOperations {
    using Static = IVOMForceMomentLoadInterface;
    using Dynamic = IVOMDynamicForceMomentLoadInterface;

    // Also ends the name of a table made for the component, as in "_TimeDataFX".
    const char16_t* name;
    void (Static::*setValue)(FloatValue);
    void (Dynamic::*setTimeData)(const TimeHistoryHandle&);
    void (Dynamic::*setFreqData)(const FrequencyDependenceHandle&);
    FrequencyDependenceHandle (Dynamic::*getFreqData)();
    bool (Dynamic::*checksetFreqData)();
};

inline constexpr auto componentOperations = [] {
    using S = ComponentOperations::Static;
    using D = ComponentOperations::Dynamic;
    // Rows are looked up by `Component`, so their order has to match it. Swapped rows would still
    // compile, because the pointers in a column share one type.
    return ComponentFamily<ComponentOperations>{{
        {u"FX", &S::setForceX, &D::setTimeDataFX, &D::setFreqDataFX, &D::getFreqDataFX, &D::checksetFreqDataFX},
        {u"FY", &S::setForceY, &D::setTimeDataFY, &D::setFreqDataFY, &D::getFreqDataFY, &D::checksetFreqDataFY},
        {u"FZ", &S::setForceZ, &D::setTimeDataFZ, &D::setFreqDataFZ, &D::getFreqDataFZ, &D::checksetFreqDataFZ},
        {u"MX", &S::setMomentX, &D::setTimeDataMX, &D::setFreqDataMX, &D::getFreqDataMX, &D::checksetFreqDataMX},
        {u"MY", &S::setMomentY, &D::setTimeDataMY, &D::setFreqDataMY, &D::getFreqDataMY, &D::checksetFreqDataMY},
        {u"MZ", &S::setMomentZ, &D::setTimeDataMZ, &D::setFreqDataMZ, &D::getFreqDataMZ, &D::checksetFreqDataMZ},
    }};
}();

} // namespace ZEL::VOM
