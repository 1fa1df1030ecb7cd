/*
 * Stands in for a set of object-model operations in a host that cannot carry them out: each public
 * method passes its own name to refuse, which raises a user exception. Nothing is computed, stored
 * or read from the arguments, so an empty sequence ends the same way as a full one. The methods
 * are not virtual, so a derived class supplies a working operation by declaring a method of the
 * same name, which hides the one here. There is no state, so no order of calls matters.
 */
#pragma once

#include "framework/objectmodel/ObjectModel.h"

namespace ZEL::VOM {

/// The object operations that belong to a full application. Each raises an error that names it.
class VOMUnavailableOperations {
public:
    // The dependency graph and remote runs
    void addDownstreamNode(const ObjectHandle&) { refuse(__func__); }
    void addDownstreamNodes(const IVOMObjectSequence&) { refuse(__func__); }
    void addDownstreamGUID(const GUIDDATA&) { refuse(__func__); }
    void addDownstreamGUIDs(const GUIDSequence&) { refuse(__func__); }
    void removeDownstreamNode(const ObjectHandle&) { refuse(__func__); }
    void removeDownstreamNodes(const IVOMObjectSequence&) { refuse(__func__); }
    void removeDownstreamGUID(const GUIDDATA&) { refuse(__func__); }
    void removeDownstreamGUIDs(const GUIDSequence&) { refuse(__func__); }
    // There is no return statement, and none is needed: refuse is marked [[noreturn]], so control
    // cannot reach the end of the body. The caller gets an exception, not an empty sequence that
    // could be taken for a node without upstream neighbours.
    GUIDSequence getUpstreamGUIDs() { refuse(__func__); }
    GUIDSequence getDownstreamGUIDs() { refuse(__func__); }
    std::uint64_t getLastUpdateRevision() { refuse(__func__); }
    void setLastUpdateRevision(std::uint64_t) { refuse(__func__); }
    std::uint64_t getCurrentRevision() { refuse(__func__); }
    std::uint64_t getLowestRevisionNumberInGraph() { refuse(__func__); }
    void setBrokenState() { refuse(__func__); }
    void setDeferredUpdate() { refuse(__func__); }
    void setImmediateUpdate() { refuse(__func__); }
    void generate() { refuse(__func__); }
    void generateAsImmediate(bool) { refuse(__func__); }
    void generateAll() { refuse(__func__); }
    VOMObjectStateChanges getObjectStateChangesInGenerate() { refuse(__func__); }
    VOMObjectUpdateMode getUpdateMode() { refuse(__func__); }
    VOMObjectState getState() { refuse(__func__); }
    UnicodeString exportToDOT(const UnicodeString&) { refuse(__func__); }
    void internal_setState(VOMObjectState) { refuse(__func__); }
    void objectOperationSetupCalls(bool) { refuse(__func__); }
    // A query refuses too instead of answering false, so a caller cannot mistake an unsupported
    // operation for a negative answer.
    bool isInGenerate() { refuse(__func__); }
    // Although the return type can carry a failure, the refusal comes as an exception, so code
    // that checks only the returned result will not see it.
    ZELResult_22_3 setRemoteKernelData(const UnicodeString&, const UnicodeString&, const ProjectSpecification&,
                                       const ModelSpecification&, const GUIDDATA&, std::int64_t,
                                       const ZELSequence<ZELAny_22_3>&) {
        refuse(__func__);
    }
    void setRemoteRun(bool) { refuse(__func__); }
    void setStaleState() { refuse(__func__); }
    void printGraphWithNames() { refuse(__func__); }

    // Projects on disk, instances and copies
    ZELResult_22_3 repairReferenceFixedArray(const std::string&, const ZELSequence<std::uint64_t>&) {
        refuse(__func__);
    }
    UnicodeString getModelDirectory() { refuse(__func__); }
    UnicodeString getFullInstanceTreeName(const ZELSmartPointer<IVOMInstanceInterface>&) { refuse(__func__); }
    bool isWorkingSetObject() { refuse(__func__); }
    ObjectHandle cloneInSameModel() { refuse(__func__); }
    void cleanupAfterImmutableCopyCreation(const ObjectHandle&) { refuse(__func__); }

    // The trash bin
    bool isInTrashBin() { refuse(__func__); }
    void setIsInTrashBin(bool) { refuse(__func__); }
    // The sequence passed by non-const reference stays as it was, because the exception is raised
    // before anything could be added to it.
    void cleanupBeforeOrphan(const ZELSmartPointer<IContainerInterface>&, bool, IVOMObjectSequence&) {
        refuse(__func__);
    }
    void cleanupAfterRestore() { refuse(__func__); }
    void clearReferences() { refuse(__func__); }
    void restoreReferences() { refuse(__func__); }
    void setNoReferenceRestore(const ObjectHandle&, std::uint64_t) { refuse(__func__); }
    void clearNoReferenceRestore(const ObjectHandle&, std::uint64_t) { refuse(__func__); }
    bool shouldRestoreReference(std::uint64_t) { refuse(__func__); }
    void clearNoRestoreReferences() { refuse(__func__); }

    // Change logs
    IVOMChangeEntrySequence getChanges(std::uint64_t, std::uint64_t) { refuse(__func__); }
    void clearChanges(std::uint64_t, std::uint64_t) { refuse(__func__); }
    void addChange(const ZELSmartPointer<IVOMChangeEntryInterface>&) { refuse(__func__); }
    void setTimestamp() { refuse(__func__); }
    std::int64_t getTimestamp() { refuse(__func__); }
    void copyTimestamp(const ObjectHandle&) { refuse(__func__); }

    // Extension data and blobs
    void saveExtensionData(const std::string&, const ZELAny_22_3&) { refuse(__func__); }
    ZELAny_22_3 getExtensionData(const std::string&) { refuse(__func__); }
    ZELTypeCode_22_3 getExtensionDataType(const std::string&) { refuse(__func__); }
    void setExternalBlobAttributeNamed(const UnicodeString&, const UnicodeString&, const UnicodeString&, bool,
                                       std::uint64_t) {
        refuse(__func__);
    }
    void setExternalBlobSequenceAttributeNamed(const UnicodeString&, const ZELSequence<UnicodeString>&,
                                               const ZELSequence<UnicodeString>&) {
        refuse(__func__);
    }
    void addExternalBlobSequenceAttributeNamed(const UnicodeString&, const UnicodeString&, const UnicodeString&) {
        refuse(__func__);
    }
    void setExternalBlobAttribute(const UnicodeString&, const UnicodeString&, bool, std::uint64_t) { refuse(__func__); }
    void setExternalBlobSequenceAttribute(const UnicodeString&, const ZELSequence<UnicodeString>&) { refuse(__func__); }
    void addExternalBlobSequenceAttribute(const UnicodeString&, const UnicodeString&) { refuse(__func__); }

protected:
    // Needs [[noreturn]] because the value-returning methods above end with this call; if it ever
    // came back, they would run off their end without a value, which is undefined behaviour. Being
    // static and protected, it also lets derived classes refuse further operations in the same
    // words.
    [[noreturn]] static void refuse(const std::string& operation) {
        // The callers pass __func__, which holds the unqualified method name, so setTimestamp
        // gives "setTimestamp: this host does not provide the operation".
        throwUserException(operation + ": this host does not provide the operation");
    }
};

} // namespace ZEL::VOM
