#pragma once

#include "interfaces/IVOMDynamicUniformDistributedLoad.h"
#include "loads/DistributedLoad.h"
#include "loads/upgrades/DistributedFlagsUpgrade.h"

namespace ZEL::VOM {

inline constexpr LoadKind dynamicUniformDistributedLoadKind{"DynamicUniformDistributedLoad", LoadCategory::Dynamic,
                                                            Distributed::coordinateSystemFlag};

class DynamicUniformDistributedLoad final
    : public DistributedLoad<dynamicUniformDistributedLoadKind, DynamicUniformDistributedLoadType> {
    static inline const Reference<IVOMDynamicLoadTimeHistoryInterface> timeData{u"TimeData", SetFlag{6}};
    static inline const Reference<IVOMDynamicLoadFrequencyDependenceInterface> freqData{u"FreqData", SetFlag{7}};
    static inline const Attribute<std::int32_t> loadingApproach{u"LoadingApproach", SetFlag{8}};
    static inline const Attribute<std::int32_t> sourceDomain{u"SourceDomain", SetFlag{9}};

public:
    using DistributedLoad::DistributedLoad;

    void setPressure();
    void setType2(const CoordSystemHandle& system, const FloatValue3& direction);
    void setType3(const CoordSystemHandle& system, const FloatValue3& direction);
    bool checkset() { return Distributed::groupFlag.isOn(*this); }
    void clearset();

    void setTimeData(const TimeHistoryHandle& table) { timeData.set(*this, table); }
    TimeHistoryHandle getTimeData() { return timeData.get(*this); }
    bool checksetTimeData() { return timeData.isSet(*this); }
    void clearsetTimeData() { timeData.clear(*this); }

    void setFreqData(const FrequencyDependenceHandle& table) { freqData.set(*this, table); }
    FrequencyDependenceHandle getFreqData() { return freqData.get(*this); }
    bool checksetFreqData() { return freqData.isSet(*this); }
    void clearsetFreqData() { freqData.clear(*this); }

    void setLoadingApproach(std::int32_t value) { loadingApproach.set(*this, value); }
    std::int32_t getLoadingApproach() { return loadingApproach.get(*this); }
    bool checksetLoadingApproach() { return loadingApproach.isSet(*this); }
    void clearsetLoadingApproach() { loadingApproach.clear(*this); }

    void setSourceDomain(std::int32_t value) { sourceDomain.set(*this, value); }
    std::int32_t getSourceDomain() { return sourceDomain.get(*this); }
    bool checksetSourceDomain() { return sourceDomain.isSet(*this); }
    void clearsetSourceDomain() { sourceDomain.clear(*this); }

    void updateReference(PersistentHandle target, std::uint64_t index, bool set) {
        ReferenceUpdate{*this, std::move(target), index, set}.applyTo(className, coordinateSystem, timeData, freqData);
    }

    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects) {
        return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(upgradeDistributedFlags);
    }
};

} // namespace ZEL::VOM
