#pragma once

#include "interfaces/IVOMEnforcedMotionLoad.h"
#include "loads/OrientedLoad.h"
#include "loads/attributes/ReferenceList.h"

namespace ZEL::VOM {

inline constexpr LoadKind enforcedMotionKind{"EnforcedMotion", LoadCategory::Dynamic, SetFlag{1}};

class EnforcedMotion final : public OrientedLoad<enforcedMotionKind> {
    static inline const Attribute<std::int32_t> motionType{u"MotionType", SetFlag{2}};
    static inline const Attribute<ArrayPtr1<std::int32_t>> components{u"Components", SetFlag{3}};
    static inline const ReferenceList<IVOMDynamicLoadTimeHistoryInterface> timeData{u"TimeData", SetFlag{6}};
    static inline const ReferenceList<IVOMDynamicLoadFrequencyDependenceInterface> freqData{u"FreqData", SetFlag{7}};
    static inline const Attribute<FloatValDynamicArray> initDisplacements{u"InitDisplacements", SetFlag{8}};
    static inline const Attribute<FloatValDynamicArray> initVelocities{u"InitVelocities", SetFlag{9}};
    static inline const Attribute<std::int32_t> loadingApproach{u"LoadingApproach", SetFlag{10}};
    static inline const Attribute<ArrayPtr1<std::int32_t>> sourceDomains{u"SourceDomains", SetFlag{11}};

public:
    using OrientedLoad::OrientedLoad;

    void setMotionType(std::int32_t value) { motionType.set(*this, value); }
    std::int32_t getMotionType() { return motionType.get(*this); }
    bool checksetMotionType() { return motionType.isSet(*this); }
    void clearsetMotionType() { motionType.clear(*this); }

    void setComponents(const ArrayPtr1<std::int32_t>& numbers) { components.set(*this, numbers); }
    ArrayPtr1<std::int32_t> getComponents() { return components.get(*this); }
    bool checksetComponents() { return components.isSet(*this); }
    void clearsetComponents() { components.clear(*this); }

    void setTimeData(const ZELSequence<TimeHistoryHandle>& tables) { timeData.set(*this, tables); }
    ZELSequence<TimeHistoryHandle> getTimeData() { return timeData.get(*this); }
    bool checksetTimeData() { return timeData.isSet(*this); }
    void clearsetTimeData() { timeData.clear(*this); }

    void setFreqData(const ZELSequence<FrequencyDependenceHandle>& tables) { freqData.set(*this, tables); }
    ZELSequence<FrequencyDependenceHandle> getFreqData() { return freqData.get(*this); }
    bool checksetFreqData() { return freqData.isSet(*this); }
    void clearsetFreqData() { freqData.clear(*this); }

    void setInitDisplacements(const FloatValDynamicArray& values) { initDisplacements.set(*this, values); }
    FloatValDynamicArray getInitDisplacements() { return initDisplacements.get(*this); }
    bool checksetInitDisplacements() { return initDisplacements.isSet(*this); }
    void clearsetInitDisplacements() { initDisplacements.clear(*this); }

    void setInitVelocities(const FloatValDynamicArray& values) { initVelocities.set(*this, values); }
    FloatValDynamicArray getInitVelocities() { return initVelocities.get(*this); }
    bool checksetInitVelocities() { return initVelocities.isSet(*this); }
    void clearsetInitVelocities() { initVelocities.clear(*this); }

    void setLoadingApproach(std::int32_t value) { loadingApproach.set(*this, value); }
    std::int32_t getLoadingApproach() { return loadingApproach.get(*this); }
    bool checksetLoadingApproach() { return loadingApproach.isSet(*this); }
    void clearsetLoadingApproach() { loadingApproach.clear(*this); }

    // A sequence to clients, an array in the store.
    void setSourceDomains(const ZELSequence<std::int32_t>& domains);
    ZELSequence<std::int32_t> getSourceDomains();
    bool checksetSourceDomains() { return sourceDomains.isSet(*this); }
    void clearsetSourceDomains() { sourceDomains.clear(*this); }

    void updateReference(PersistentHandle target, std::uint64_t index, bool set);
};

} // namespace ZEL::VOM
