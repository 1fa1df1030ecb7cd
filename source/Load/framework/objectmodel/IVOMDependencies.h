/*
 * Lays down the operations that objects share after those of the service root: first the repair of
 * references, then the dependency graph. The interfaces form a single chain of inheritance, so
 * their operations follow one another in one run of slots. The order of declaration is therefore a
 * binary contract: to insert, remove or reorder an operation shifts the slots behind it, including
 * those of derived interfaces.
 */
#pragma once

#include "framework/objectmodel/ApplicationTypes.h"
#include "framework/objectmodel/Handles.h"

namespace ZEL::VOM {

/// Slots 5 to 7 of every object.
class IObjectRepairInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IObjectRepair", {0x520b11c44e153ffb, 0x9f12d4f428b1a532}};

    // The root takes slots 0 to 4, which makes this one 5. The key is passed by value, and an
    // override must declare it the same way.
    virtual ZELResult_22_3 repairReference(std::string key) = 0;
    virtual ZELResult_22_3 repairReferenceFixedArray(std::string key, const ZELSequence<std::uint64_t>& positions) = 0;
    virtual ZELResult_22_3 repairReferenceVArray(std::string key,
                                                 const ZELSmartPointer<ZELIInt32SetInterface>& positions) = 0;

protected:
    ~IObjectRepairInterface() = default;
};

/// Slots 8 to 38 of every object: its place in the dependency graph.
class IVOMDependenciesInterface : public IObjectRepairInterface {
public:
    using Base = IObjectRepairInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDependencies", {0xd8fbf8f566a43648, 0x84543ac17f73a460}};

    // Slot 8, directly after the three repairs.
    virtual void addDownstreamNode(const ObjectHandle& node) = 0;
    virtual void addDownstreamNodes(const IVOMObjectSequence& nodes) = 0;
    // Names the node by its id, so the caller needs no handle of the object.
    virtual void addDownstreamGUID(const GUIDDATA& guid) = 0;
    virtual void addDownstreamGUIDs(const GUIDSequence& guids) = 0;
    virtual void removeDownstreamNode(const ObjectHandle& node) = 0;
    virtual void removeDownstreamNodes(const IVOMObjectSequence& nodes) = 0;
    virtual void removeDownstreamGUID(const GUIDDATA& guid) = 0;
    virtual void removeDownstreamGUIDs(const GUIDSequence& guids) = 0;
    // Gives ids and not handles. `findObject` of the core accessor turns an id into a stored
    // object, or an empty handle if there is none.
    virtual GUIDSequence getUpstreamGUIDs() = 0;
    virtual GUIDSequence getDownstreamGUIDs() = 0;
    virtual std::uint64_t getLastUpdateRevision() = 0;
    virtual void setLastUpdateRevision(std::uint64_t revision) = 0;
    virtual std::uint64_t getCurrentRevision() = 0;
    virtual std::uint64_t getLowestRevisionNumberInGraph() = 0;
    virtual void setBrokenState() = 0;
    virtual void setDeferredUpdate() = 0;
    virtual void setImmediateUpdate() = 0;
    virtual void generate() = 0;
    virtual void generateAsImmediate(bool immediate) = 0;
    virtual void generateAll() = 0;
    virtual VOMObjectStateChanges getObjectStateChangesInGenerate() = 0;
    virtual VOMObjectUpdateMode getUpdateMode() = 0;
    virtual VOMObjectState getState() = 0;
    virtual UnicodeString exportToDOT(const UnicodeString& graphName) = 0;
    virtual void internal_setState(VOMObjectState state) = 0;
    virtual void objectOperationSetupCalls(bool enabled) = 0;
    virtual bool isInGenerate() = 0;
    // Slot 35, and the only operation of this class that returns a `ZELResult_22_3`; the others
    // have no result in which to report a failure.
    virtual ZELResult_22_3 setRemoteKernelData(const UnicodeString& machine, const UnicodeString& kernel,
                                               const ProjectSpecification& project, const ModelSpecification& model,
                                               const GUIDDATA& guid, std::int64_t revision,
                                               const ZELSequence<ZELAny_22_3>& arguments) = 0;
    virtual void setRemoteRun(bool remote) = 0;
    virtual void setStaleState() = 0;
    // Slot 38, the last one here. Even an operation appended after it would move the first one of
    // each derived interface.
    virtual void printGraphWithNames() = 0;

protected:
    ~IVOMDependenciesInterface() = default;
};

} // namespace ZEL::VOM
