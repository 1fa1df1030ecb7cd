/*
 * Declares a load whose six components take their values from tables, and the manager for such
 * loads. Each component has one slot for a time table, one for a frequency table and one for a
 * source domain, and each slot has its own flag. The tables are separate objects passed by handle,
 * which is why this header includes theirs. A caller makes a table first, then sets it on a
 * component, and can ask getComponents which components are in use.
 */
#pragma once

#include "interfaces/IVOMDynamicLoadFrequencyDependence.h"
#include "interfaces/IVOMDynamicLoadTimeHistory.h"
#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// Forces and moments whose values stand in tables, over time or over frequency.
class IVOMDynamicForceMomentLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicForceMomentLoad",
                                                {0x324b18b773633c63, 0x86c6760cf2de8da7}};

    // The table is handed over as an object, unlike in IVOMDynamicConcentratedLoadInterface, where
    // the caller passes the arrays and the load makes the time history.
    virtual void setTimeDataFX(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeDataFX() = 0;
    // This flag is one of the two that put FX in the result of getComponents; the other is that of
    // FreqDataFX.
    virtual bool checksetTimeDataFX() = 0;
    virtual void clearsetTimeDataFX() = 0;

    virtual void setTimeDataFY(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeDataFY() = 0;
    virtual bool checksetTimeDataFY() = 0;
    virtual void clearsetTimeDataFY() = 0;

    virtual void setTimeDataFZ(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeDataFZ() = 0;
    virtual bool checksetTimeDataFZ() = 0;
    virtual void clearsetTimeDataFZ() = 0;

    // Moments come after the forces in the numbering of getComponents, so MX is 4, MY is 5 and MZ
    // is 6.
    virtual void setTimeDataMX(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeDataMX() = 0;
    virtual bool checksetTimeDataMX() = 0;
    virtual void clearsetTimeDataMX() = 0;

    virtual void setTimeDataMY(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeDataMY() = 0;
    virtual bool checksetTimeDataMY() = 0;
    virtual void clearsetTimeDataMY() = 0;

    virtual void setTimeDataMZ(const TimeHistoryHandle& table) = 0;
    virtual TimeHistoryHandle getTimeDataMZ() = 0;
    virtual bool checksetTimeDataMZ() = 0;
    virtual void clearsetTimeDataMZ() = 0;

    // The frequency slot is separate from the time slot of the same component. With the time flag
    // of FX and the frequency flag of MY on, getComponents gives {1, 5}.
    virtual void setFreqDataFX(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqDataFX() = 0;
    virtual bool checksetFreqDataFX() = 0;
    // Clearing this slot does not by itself take FX out of getComponents: the component stays
    // listed while its time flag is on.
    virtual void clearsetFreqDataFX() = 0;

    virtual void setFreqDataFY(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqDataFY() = 0;
    virtual bool checksetFreqDataFY() = 0;
    virtual void clearsetFreqDataFY() = 0;

    virtual void setFreqDataFZ(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqDataFZ() = 0;
    virtual bool checksetFreqDataFZ() = 0;
    virtual void clearsetFreqDataFZ() = 0;

    virtual void setFreqDataMX(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqDataMX() = 0;
    virtual bool checksetFreqDataMX() = 0;
    virtual void clearsetFreqDataMX() = 0;

    virtual void setFreqDataMY(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqDataMY() = 0;
    virtual bool checksetFreqDataMY() = 0;
    virtual void clearsetFreqDataMY() = 0;

    virtual void setFreqDataMZ(const FrequencyDependenceHandle& table) = 0;
    virtual FrequencyDependenceHandle getFreqDataMZ() = 0;
    virtual bool checksetFreqDataMZ() = 0;
    virtual void clearsetFreqDataMZ() = 0;

    // One value for the whole load, not one for each component. It is a plain integer, so the
    // compiler cannot catch a number of another kind passed by mistake.
    virtual void setLoadingApproach(std::int32_t approach) = 0;
    virtual std::int32_t getLoadingApproach() = 0;
    virtual bool checksetLoadingApproach() = 0;
    virtual void clearsetLoadingApproach() = 0;

    /// The components with a time or frequency flag on, ascending, from 1 for FX to 6 for MZ.
    virtual ZELSequence<std::int32_t> getComponents() = 0;

    // The source domain is kept for each component and has its own flag. That flag does not count
    // for getComponents, so a component with only a domain set is not listed there.
    virtual void setSourceDomainFX(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomainFX() = 0;
    virtual bool checksetSourceDomainFX() = 0;
    virtual void clearsetSourceDomainFX() = 0;

    virtual void setSourceDomainFY(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomainFY() = 0;
    virtual bool checksetSourceDomainFY() = 0;
    virtual void clearsetSourceDomainFY() = 0;

    virtual void setSourceDomainFZ(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomainFZ() = 0;
    virtual bool checksetSourceDomainFZ() = 0;
    virtual void clearsetSourceDomainFZ() = 0;

    // The moments have domains of their own, so MX can differ from FX.
    virtual void setSourceDomainMX(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomainMX() = 0;
    virtual bool checksetSourceDomainMX() = 0;
    virtual void clearsetSourceDomainMX() = 0;

    virtual void setSourceDomainMY(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomainMY() = 0;
    virtual bool checksetSourceDomainMY() = 0;
    virtual void clearsetSourceDomainMY() = 0;

    virtual void setSourceDomainMZ(std::int32_t domain) = 0;
    virtual std::int32_t getSourceDomainMZ() = 0;
    virtual bool checksetSourceDomainMZ() = 0;
    virtual void clearsetSourceDomainMZ() = 0;

protected:
    // Protected, so the load cannot be deleted through a plain interface pointer; holders keep it
    // in a smart pointer.
    ~IVOMDynamicForceMomentLoadInterface() = default;
};

// Manages the loads only. The tables they refer to have managers of their own, such as the one for
// frequency dependences.
class IVOMDynamicForceMomentLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicForceMomentLoadManager",
                                                {0xe1f30c69a8f83d0b, 0x8fa3d1bd5759b3e8}};

    // The tables are not among the arguments, so they are set on the returned load afterwards.
    virtual ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> create(const UnicodeString& name,
                                                                        const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> open(const UnicodeString& name,
                                                                      const ZELIService& parent) = 0;

protected:
    ~IVOMDynamicForceMomentLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
