/*
 * Calls a long list of dynamic object operations on one load and expects each to fail with an
 * error that carries the operation's own name. A table pairs a member pointer with that name as
 * text, and each pair becomes a Call, which wraps the pointer in a function that makes up its own
 * arguments. The test walks the table, runs each wrapper on the same object and compares the error
 * text. Covering another operation takes one more row, provided its signature fits the Call
 * constructor.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

using I = IVOMDynamicObjectInterface;

/// Calls an operation with empty arguments.
struct Call {
    // Return type, declaring interface and parameter types are deduced from the member pointer, so
    // operations of different signatures fit one table. Interface may be a base of I, because a
    // pointer to a base member can be applied to a derived object. Only non-const member functions
    // match the pattern, and two non-const overloads of one name would make the deduction
    // ambiguous.
    template <class Result, class Interface, class... Parameters>
    Call(Result (Interface::*operation)(Parameters...), const char* operationName)
        : name(operationName), on([operation](I& object) {
              // The tuple has to own objects that the call can refer to, so const and references
              // are stripped: parameters (const T&, int&) give a tuple of T and int. Its default
              // constructor value-initialises them, which makes a number 0 and a pointer null.
              // Each parameter type must therefore be default constructible.
              std::tuple<std::remove_cvref_t<Parameters>...> arguments;
              // The elements are passed as lvalues, which lets an out parameter of type T& bind to
              // one. The result is dropped, since only the error matters.
              std::apply([&](auto&... each) { (object.*operation)(each...); }, arguments);
          }) {}

    // Must be spelt as the error spells the operation, because the expected message is built from
    // it.
    std::string name;
    // Hides the signature, so that calls with different parameters can share one list.
    std::function<void(I&)> on;
};

using UnavailableOperationsTest = ClientTest;

// EXPECT_THAT does not end the test, so an operation that fails to raise is reported and the later
// rows still run. The row for clone expects "clone: this host does not provide the operation".
TEST_F(UnavailableOperationsTest, EachRaisesAnErrorThatNamesIt) {
    const LoadHandle load = create(TypeNames::gravity);
    for (const Call& call : std::initializer_list<Call>{
             {&I::repairReference, "repairReference"},
             {&I::repairReferenceFixedArray, "repairReferenceFixedArray"},
             {&I::repairReferenceVArray, "repairReferenceVArray"},
             {&I::addDownstreamNode, "addDownstreamNode"},
             {&I::addDownstreamNodes, "addDownstreamNodes"},
             {&I::addDownstreamGUID, "addDownstreamGUID"},
             {&I::addDownstreamGUIDs, "addDownstreamGUIDs"},
             {&I::removeDownstreamNode, "removeDownstreamNode"},
             {&I::removeDownstreamNodes, "removeDownstreamNodes"},
             {&I::removeDownstreamGUID, "removeDownstreamGUID"},
             {&I::removeDownstreamGUIDs, "removeDownstreamGUIDs"},
             {&I::getUpstreamGUIDs, "getUpstreamGUIDs"},
             {&I::getDownstreamGUIDs, "getDownstreamGUIDs"},
             {&I::getLastUpdateRevision, "getLastUpdateRevision"},
             {&I::setLastUpdateRevision, "setLastUpdateRevision"},
             {&I::getCurrentRevision, "getCurrentRevision"},
             {&I::getLowestRevisionNumberInGraph, "getLowestRevisionNumberInGraph"},
             {&I::setBrokenState, "setBrokenState"},
             {&I::setDeferredUpdate, "setDeferredUpdate"},
             {&I::setImmediateUpdate, "setImmediateUpdate"},
             {&I::generate, "generate"},
             {&I::generateAsImmediate, "generateAsImmediate"},
             {&I::generateAll, "generateAll"},
             {&I::getObjectStateChangesInGenerate, "getObjectStateChangesInGenerate"},
             {&I::getUpdateMode, "getUpdateMode"},
             {&I::getState, "getState"},
             {&I::exportToDOT, "exportToDOT"},
             {&I::internal_setState, "internal_setState"},
             {&I::objectOperationSetupCalls, "objectOperationSetupCalls"},
             {&I::isInGenerate, "isInGenerate"},
             {&I::setRemoteKernelData, "setRemoteKernelData"},
             {&I::setRemoteRun, "setRemoteRun"},
             {&I::setStaleState, "setStaleState"},
             {&I::printGraphWithNames, "printGraphWithNames"},
             {&I::getFullInstanceTreeName, "getFullInstanceTreeName"},
             {&I::getModelDirectory, "getModelDirectory"},
             {&I::isInTrashBin, "isInTrashBin"},
             {&I::setIsInTrashBin, "setIsInTrashBin"},
             {&I::saveExtensionData, "saveExtensionData"},
             {&I::getExtensionData, "getExtensionData"},
             {&I::getExtensionDataType, "getExtensionDataType"},
             {&I::getChanges, "getChanges"},
             {&I::clearChanges, "clearChanges"},
             {&I::addChange, "addChange"},
             {&I::cleanupBeforeOrphan, "cleanupBeforeOrphan"},
             {&I::cleanupAfterRestore, "cleanupAfterRestore"},
             {&I::clearReferences, "clearReferences"},
             {&I::restoreReferences, "restoreReferences"},
             {&I::setTimestamp, "setTimestamp"},
             {&I::getTimestamp, "getTimestamp"},
             {&I::copyTimestamp, "copyTimestamp"},
             {&I::isWorkingSetObject, "isWorkingSetObject"},
             {&I::cleanupAfterImmutableCopyCreation, "cleanupAfterImmutableCopyCreation"},
             {&I::setNoReferenceRestore, "setNoReferenceRestore"},
             {&I::clearNoReferenceRestore, "clearNoReferenceRestore"},
             {&I::shouldRestoreReference, "shouldRestoreReference"},
             {&I::clearNoRestoreReferences, "clearNoRestoreReferences"},
             {&I::cloneInSameModel, "cloneInSameModel"},
             {&I::clone, "clone"},
             {&I::setExternalBlobAttributeNamed, "setExternalBlobAttributeNamed"},
             {&I::setExternalBlobSequenceAttributeNamed, "setExternalBlobSequenceAttributeNamed"},
             {&I::addExternalBlobSequenceAttributeNamed, "addExternalBlobSequenceAttributeNamed"},
             {&I::setExternalBlobAttribute, "setExternalBlobAttribute"},
             {&I::setExternalBlobSequenceAttribute, "setExternalBlobSequenceAttribute"},
             {&I::addExternalBlobSequenceAttribute, "addExternalBlobSequenceAttribute"},
         })
        EXPECT_THAT([&] { call.on(*load); }, raises(call.name + ": this host does not provide the operation"));
}

} // namespace
} // namespace ZEL::Tests
