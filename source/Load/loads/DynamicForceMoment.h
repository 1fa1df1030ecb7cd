/*
 * Declares a dynamic load whose six force and moment components can each refer to a time history,
 * a frequency table and a source domain number. Four static descriptions of keys and flags stand
 * for the stored values, and the public methods pick an entry and apply it to this object. The
 * tables are handed in by the caller rather than created here. getComponents derives the
 * components in use from the flags, and updateReference passes the references of the load on
 * together.
 */
#pragma once

#include "interfaces/IVOMDynamicForceMomentLoad.h"
#include "loads/ComponentFamily.h"
#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

// Flag 1 belongs to the coordinate system, and the values declared below use 9 to 27 without
// overlap.
inline constexpr LoadKind dynamicForceMomentKind{"DynamicForceMoment", LoadCategory::Dynamic, SetFlag{1}};

class DynamicForceMoment final : public OrientedLoad<dynamicForceMomentKind> {
    // Entries follow the order of Component, so the flag is 9 plus the index: timeData[MY] has
    // index 4 and flag 13. A changed order would make the methods for one component act on
    // another.
    static inline const ComponentFamily<Reference<IVOMDynamicLoadTimeHistoryInterface>> timeData{{
        {u"TimeDataFX", SetFlag{9}},
        {u"TimeDataFY", SetFlag{10}},
        {u"TimeDataFZ", SetFlag{11}},
        {u"TimeDataMX", SetFlag{12}},
        {u"TimeDataMY", SetFlag{13}},
        {u"TimeDataMZ", SetFlag{14}},
    }};
    // Same order as timeData with flags from 15, so freqData[MY] has flag 19. A component has
    // separate flags for its time and frequency data, so both can be set at once.
    static inline const ComponentFamily<Reference<IVOMDynamicLoadFrequencyDependenceInterface>> freqData{{
        {u"FreqDataFX", SetFlag{15}},
        {u"FreqDataFY", SetFlag{16}},
        {u"FreqDataFZ", SetFlag{17}},
        {u"FreqDataMX", SetFlag{18}},
        {u"FreqDataMY", SetFlag{19}},
        {u"FreqDataMZ", SetFlag{20}},
    }};
    // A single value for the whole load, not one for each component.
    static inline const Attribute<std::int32_t> loadingApproach{u"LoadingApproach", SetFlag{21}};
    // Same order again, with flags from 22 to 27. These are plain numbers, not references.
    static inline const ComponentFamily<Attribute<std::int32_t>> sourceDomain{{
        {u"SourceDomainFX", SetFlag{22}},
        {u"SourceDomainFY", SetFlag{23}},
        {u"SourceDomainFZ", SetFlag{24}},
        {u"SourceDomainMX", SetFlag{25}},
        {u"SourceDomainMY", SetFlag{26}},
        {u"SourceDomainMZ", SetFlag{27}},
    }};

public:
    using OrientedLoad::OrientedLoad;

    // Collects the components that have time or frequency data, numbered from 1 in the order FX to
    // MZ. With a time history for FX and a frequency table for MY the result is 1, 5. The result
    // is empty if neither kind of data is set.
    ZELSequence<std::int32_t> getComponents() {
        ZELSequence<std::int32_t> numbers;
        for (const Component component : allComponents) {
            // One test for both tables keeps a component that has both from being listed twice. A
            // source domain or loading approach alone does not count.
            if (freqData[component].isSet(*this) || timeData[component].isSet(*this))
                numbers.append(static_cast<std::int32_t>(component) + 1);
        }
        return numbers;
    }

    // Hides the inherited version because this load has twelve more references than the coordinate
    // system. A reference added to the class has to be added to this list as well.
    void updateReference(PersistentHandle target, std::uint64_t index, bool set) {
        // The target was taken by value, so it can be moved into the update. The loading approach
        // and source domains are left out because they hold numbers.
        ReferenceUpdate{*this, std::move(target), index, set}.applyTo(className, coordinateSystem, timeData, freqData);
    }

    // Touches the time entry of this component and leaves its frequency entry alone. The setters
    // for the other components work the same way.
    void setTimeDataFX(const TimeHistoryHandle& table) { timeData[FX].set(*this, table); }
    TimeHistoryHandle getTimeDataFX() { return timeData[FX].get(*this); }
    // Reads the same flag that getComponents tests for this component.
    bool checksetTimeDataFX() { return timeData[FX].isSet(*this); }
    // The component stays in getComponents after this if its frequency table is still set.
    void clearsetTimeDataFX() { timeData[FX].clear(*this); }

    void setTimeDataFY(const TimeHistoryHandle& table) { timeData[FY].set(*this, table); }
    TimeHistoryHandle getTimeDataFY() { return timeData[FY].get(*this); }
    bool checksetTimeDataFY() { return timeData[FY].isSet(*this); }
    void clearsetTimeDataFY() { timeData[FY].clear(*this); }

    void setTimeDataFZ(const TimeHistoryHandle& table) { timeData[FZ].set(*this, table); }
    TimeHistoryHandle getTimeDataFZ() { return timeData[FZ].get(*this); }
    bool checksetTimeDataFZ() { return timeData[FZ].isSet(*this); }
    void clearsetTimeDataFZ() { timeData[FZ].clear(*this); }

    void setTimeDataMX(const TimeHistoryHandle& table) { timeData[MX].set(*this, table); }
    TimeHistoryHandle getTimeDataMX() { return timeData[MX].get(*this); }
    bool checksetTimeDataMX() { return timeData[MX].isSet(*this); }
    void clearsetTimeDataMX() { timeData[MX].clear(*this); }

    void setTimeDataMY(const TimeHistoryHandle& table) { timeData[MY].set(*this, table); }
    TimeHistoryHandle getTimeDataMY() { return timeData[MY].get(*this); }
    bool checksetTimeDataMY() { return timeData[MY].isSet(*this); }
    void clearsetTimeDataMY() { timeData[MY].clear(*this); }

    void setTimeDataMZ(const TimeHistoryHandle& table) { timeData[MZ].set(*this, table); }
    TimeHistoryHandle getTimeDataMZ() { return timeData[MZ].get(*this); }
    bool checksetTimeDataMZ() { return timeData[MZ].isSet(*this); }
    void clearsetTimeDataMZ() { timeData[MZ].clear(*this); }

    // The counterpart of setTimeDataFX for the frequency table; it does not clear a time history
    // set for the same component.
    void setFreqDataFX(const FrequencyDependenceHandle& table) { freqData[FX].set(*this, table); }
    FrequencyDependenceHandle getFreqDataFX() { return freqData[FX].get(*this); }
    bool checksetFreqDataFX() { return freqData[FX].isSet(*this); }
    // Drops the component from getComponents unless it still has a time history.
    void clearsetFreqDataFX() { freqData[FX].clear(*this); }

    void setFreqDataFY(const FrequencyDependenceHandle& table) { freqData[FY].set(*this, table); }
    FrequencyDependenceHandle getFreqDataFY() { return freqData[FY].get(*this); }
    bool checksetFreqDataFY() { return freqData[FY].isSet(*this); }
    void clearsetFreqDataFY() { freqData[FY].clear(*this); }

    void setFreqDataFZ(const FrequencyDependenceHandle& table) { freqData[FZ].set(*this, table); }
    FrequencyDependenceHandle getFreqDataFZ() { return freqData[FZ].get(*this); }
    bool checksetFreqDataFZ() { return freqData[FZ].isSet(*this); }
    void clearsetFreqDataFZ() { freqData[FZ].clear(*this); }

    void setFreqDataMX(const FrequencyDependenceHandle& table) { freqData[MX].set(*this, table); }
    FrequencyDependenceHandle getFreqDataMX() { return freqData[MX].get(*this); }
    bool checksetFreqDataMX() { return freqData[MX].isSet(*this); }
    void clearsetFreqDataMX() { freqData[MX].clear(*this); }

    void setFreqDataMY(const FrequencyDependenceHandle& table) { freqData[MY].set(*this, table); }
    FrequencyDependenceHandle getFreqDataMY() { return freqData[MY].get(*this); }
    bool checksetFreqDataMY() { return freqData[MY].isSet(*this); }
    void clearsetFreqDataMY() { freqData[MY].clear(*this); }

    void setFreqDataMZ(const FrequencyDependenceHandle& table) { freqData[MZ].set(*this, table); }
    FrequencyDependenceHandle getFreqDataMZ() { return freqData[MZ].get(*this); }
    bool checksetFreqDataMZ() { return freqData[MZ].isSet(*this); }
    void clearsetFreqDataMZ() { freqData[MZ].clear(*this); }

    // Stored as given, without a range check here or any change to the tables.
    void setLoadingApproach(std::int32_t value) { loadingApproach.set(*this, value); }
    std::int32_t getLoadingApproach() { return loadingApproach.get(*this); }
    bool checksetLoadingApproach() { return loadingApproach.isSet(*this); }
    void clearsetLoadingApproach() { loadingApproach.clear(*this); }

    // Independent of the tables: it can be set for a component without data, and setting it does
    // not add the component to getComponents.
    void setSourceDomainFX(std::int32_t value) { sourceDomain[FX].set(*this, value); }
    std::int32_t getSourceDomainFX() { return sourceDomain[FX].get(*this); }
    bool checksetSourceDomainFX() { return sourceDomain[FX].isSet(*this); }
    void clearsetSourceDomainFX() { sourceDomain[FX].clear(*this); }

    void setSourceDomainFY(std::int32_t value) { sourceDomain[FY].set(*this, value); }
    std::int32_t getSourceDomainFY() { return sourceDomain[FY].get(*this); }
    bool checksetSourceDomainFY() { return sourceDomain[FY].isSet(*this); }
    void clearsetSourceDomainFY() { sourceDomain[FY].clear(*this); }

    void setSourceDomainFZ(std::int32_t value) { sourceDomain[FZ].set(*this, value); }
    std::int32_t getSourceDomainFZ() { return sourceDomain[FZ].get(*this); }
    bool checksetSourceDomainFZ() { return sourceDomain[FZ].isSet(*this); }
    void clearsetSourceDomainFZ() { sourceDomain[FZ].clear(*this); }

    void setSourceDomainMX(std::int32_t value) { sourceDomain[MX].set(*this, value); }
    std::int32_t getSourceDomainMX() { return sourceDomain[MX].get(*this); }
    bool checksetSourceDomainMX() { return sourceDomain[MX].isSet(*this); }
    void clearsetSourceDomainMX() { sourceDomain[MX].clear(*this); }

    void setSourceDomainMY(std::int32_t value) { sourceDomain[MY].set(*this, value); }
    std::int32_t getSourceDomainMY() { return sourceDomain[MY].get(*this); }
    bool checksetSourceDomainMY() { return sourceDomain[MY].isSet(*this); }
    void clearsetSourceDomainMY() { sourceDomain[MY].clear(*this); }

    // Uses the last entry, index 5, whose flag 27 is the highest in this class.
    void setSourceDomainMZ(std::int32_t value) { sourceDomain[MZ].set(*this, value); }
    std::int32_t getSourceDomainMZ() { return sourceDomain[MZ].get(*this); }
    bool checksetSourceDomainMZ() { return sourceDomain[MZ].isSet(*this); }
    void clearsetSourceDomainMZ() { sourceDomain[MZ].clear(*this); }
};

} // namespace ZEL::VOM
