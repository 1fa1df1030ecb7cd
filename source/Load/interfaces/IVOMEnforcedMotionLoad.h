/*
 * Declares a load that prescribes a motion, and its manager. The motion is spread over lists that
 * belong together by position: components, time or frequency tables, initial displacements and
 * velocities, and source domains. The motion type and the loading approach are single numbers for
 * the whole load. No call sets two lists together, so keeping them in step is up to the caller.
 */
#pragma once

#include "interfaces/IVOMDynamicLoadFrequencyDependence.h"
#include "interfaces/IVOMDynamicLoadTimeHistory.h"
#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A prescribed motion. Its lists are independent, and those of tables may hold empty handles.
///
/// Deleting a listed table closes the gap in that list alone: with components {1, 2} and tables {A, B}, deleting A
/// leaves {1, 2} and {B}. If you pair the lists by position, replace the entry, with an empty handle if need be,
/// before you delete the table.
class IVOMEnforcedMotionLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMEnforcedMotionLoad",
                                                {0x219a7c1ca7e63b11, 0x9345dd4bfb8b3a26}};

    // Slot 145, the first after those of `IVOMLoadInterface`. A method inserted here would move
    // all that follow, and a client built against the former order would then call the wrong one.
    virtual void setMotionType(std::int32_t motionType) = 0;
    virtual std::int32_t getMotionType() = 0;
    virtual bool checksetMotionType() = 0;
    virtual void clearsetMotionType() = 0;

    virtual void setComponents(const ArrayPtr1<std::int32_t>& components) = 0;
    virtual ArrayPtr1<std::int32_t> getComponents() = 0;
    virtual bool checksetComponents() = 0;
    virtual void clearsetComponents() = 0;

    // An empty handle keeps the place of a component that has no table: with components {1, 3} and
    // tables {empty, B}, B still stands beside 3.
    virtual void setTimeData(const ZELSequence<TimeHistoryHandle>& tables) = 0;
    virtual ZELSequence<TimeHistoryHandle> getTimeData() = 0;
    virtual bool checksetTimeData() = 0;
    virtual void clearsetTimeData() = 0;

    virtual void setFreqData(const ZELSequence<FrequencyDependenceHandle>& tables) = 0;
    virtual ZELSequence<FrequencyDependenceHandle> getFreqData() = 0;
    virtual bool checksetFreqData() = 0;
    virtual void clearsetFreqData() = 0;

    // These are values and not handles, so deleting a table does not shorten this list or that of
    // the velocities.
    virtual void setInitDisplacements(const FloatValDynamicArray& values) = 0;
    virtual FloatValDynamicArray getInitDisplacements() = 0;
    virtual bool checksetInitDisplacements() = 0;
    virtual void clearsetInitDisplacements() = 0;

    virtual void setInitVelocities(const FloatValDynamicArray& values) = 0;
    virtual FloatValDynamicArray getInitVelocities() = 0;
    virtual bool checksetInitVelocities() = 0;
    virtual void clearsetInitVelocities() = 0;

    virtual void setLoadingApproach(std::int32_t approach) = 0;
    virtual std::int32_t getLoadingApproach() = 0;
    virtual bool checksetLoadingApproach() = 0;
    virtual void clearsetLoadingApproach() = 0;

    // A list, where the dynamic uniform load has a single number for its source domain.
    virtual void setSourceDomains(const ZELSequence<std::int32_t>& domains) = 0;
    virtual ZELSequence<std::int32_t> getSourceDomains() = 0;
    virtual bool checksetSourceDomains() = 0;
    virtual void clearsetSourceDomains() = 0;

protected:
    ~IVOMEnforcedMotionLoadInterface() = default;
};

// `create` and `open` work from a name and a parent, `wrap` from an object the caller already has.
class IVOMEnforcedMotionLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMEnforcedMotionLoadManager",
                                                {0x92152dcd673539d6, 0x9c27c0a0b9d3eda4}};

    virtual ZELSmartPointer<IVOMEnforcedMotionLoadInterface> create(const UnicodeString& name,
                                                                    const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMEnforcedMotionLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMEnforcedMotionLoadInterface> open(const UnicodeString& name,
                                                                  const ZELIService& parent) = 0;

protected:
    ~IVOMEnforcedMotionLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
