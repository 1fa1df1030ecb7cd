// Compiled clients call by slot number, so moving an operation breaks them without any other sign.

#include "framework/services/ZELIObjectCleanup.h"
#include "framework/services/ZELIServiceInfo.h"
#include "framework/services/ZELITypeProvider.h"
#include "interfaces/Loads.h"
#include "interfaces/ZELIPellmarkServiceAccess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

namespace ZEL::Tests {
namespace {

using namespace VOM;

/// In the C++ ABI that GCC follows, a pointer to a virtual function begins with its offset in the table.
template <class Operation>
std::size_t slotOf(Operation operation) {
    // The value copied here is 1 plus the byte offset on common targets of that ABI, and the plain
    // offset on others that keep the mark elsewhere. With pointers of eight bytes, slot 5 reads as
    // 41 or 40, and the division gives 5 for both because it drops the remainder.
    std::uintptr_t offset = 0;
    // A pointer to a member function is wider than one word and cannot be cast to an integer, so
    // its first word is copied out. For a function that is not virtual this word is an address,
    // which gives a number far outside the expected slots.
    std::memcpy(&offset, &operation, sizeof offset);
    return offset / sizeof(void*);
}

// Adds one virtual function behind those of the interface, so its slot number equals the number of
// slots the interface has. This finds an operation that was appended to an interface but not
// listed in a test. The struct is never instantiated; taking the function's address is enough.
template <class Interface>
struct Extended : Interface {
    virtual void firstFreeSlot() = 0;

protected:
    // The destructor is protected and not declared virtual, so it does not ask for a slot of its
    // own and nobody can delete through this type.
    ~Extended() = default;
};

/// The operations fill the interface's slots from `first` on, and it has `count` slots in all.
template <class Interface, class... Operations>
void expectSlots(std::size_t first, std::size_t count, Operations... operations) {
    // Puts the interface's id into a failure message, since the same two comparisons serve all
    // interfaces.
    SCOPED_TRACE(Interface::interfaceId.text);
    // Needs first <= count, because the subtraction is unsigned. For 145 and 153 the list has
    // eight entries, 145 to 152; for equal numbers it is empty.
    std::vector<std::size_t> expected(count - first);
    std::iota(expected.begin(), expected.end(), first);
    // Comparing whole lists finds a swapped, repeated or forgotten operation, and the output shows
    // where the numbers part. The operations must be passed in table order, not in the order of a
    // header that happens to be convenient.
    EXPECT_EQ(std::vector<std::size_t>{slotOf(operations)...}, expected);
    // The list above ends at the last named operation, so this check is needed to show that no
    // further slot follows it.
    EXPECT_EQ(slotOf(&Extended<Interface>::firstFreeSlot), count);
}

// Six components with set, get, checkset and clearset each fill 24 slots, 145 to 168. The forces
// X, Y and Z come before the moments, so setMomentX is in slot 157.
template <class I>
void expectForceMomentSlots() {
    expectSlots<I>(145, 169, &I::setForceX, &I::getForceX, &I::checksetForceX, &I::clearsetForceX, &I::setForceY,
                   &I::getForceY, &I::checksetForceY, &I::clearsetForceY, &I::setForceZ, &I::getForceZ,
                   &I::checksetForceZ, &I::clearsetForceZ, &I::setMomentX, &I::getMomentX, &I::checksetMomentX,
                   &I::clearsetMomentX, &I::setMomentY, &I::getMomentY, &I::checksetMomentY, &I::clearsetMomentY,
                   &I::setMomentZ, &I::getMomentZ, &I::checksetMomentZ, &I::clearsetMomentZ);
}

// Three groups of four are followed by a single addEnforcedDisplacement in slot 157, which makes
// 13 slots.
template <class I>
void expectEnforcedDisplacementSlots() {
    expectSlots<I>(145, 158, &I::setComponents, &I::getComponents, &I::checksetComponents, &I::clearsetComponents,
                   &I::setDisplacementValues, &I::getDisplacementValues, &I::checksetDisplacementValues,
                   &I::clearsetDisplacementValues, &I::setEnforcedDisplacements, &I::getEnforcedDisplacements,
                   &I::checksetEnforcedDisplacements, &I::clearsetEnforcedDisplacements, &I::addEnforcedDisplacement);
}

// The three setters share one getType, checkset and clearset, so this block does not follow the
// usual groups of four. It fills eight slots, with getMagnitude in 151 and getDirection in 152.
template <class I>
void expectUniformLoadSlots() {
    expectSlots<I>(145, 153, &I::setPressure, &I::setType2, &I::setType3, &I::getType, &I::checkset, &I::clearset,
                   &I::getMagnitude, &I::getDirection);
}

// Expands to one check per manager type. The typed create, wrap and open follow the 18 slots of
// the general manager interface, so they must be in 18, 19 and 20 for all of them.
template <class... Managers>
void expectManagerSlots() {
    (expectSlots<Managers>(18, 21, &Managers::create, &Managers::wrap, &Managers::open), ...);
}

// These five operations lead every table checked below. Five named operations and a count of 5
// also show that the root has no slot for a destructor; adding one would shift all the numbers in
// the other tests.
TEST(SlotTest, Root) {
    using I = ZELIServiceInterface;
    expectSlots<I>(0, 5, &I::addReference, &I::releaseReference, &I::getInterface, &I::getImplName, &I::getInstanceID);
}

// Walks up the chain of interfaces behind a model object: 5 to 8, 8 to 39, 39 to 117 and 117 to
// 129. Each part begins where the one before it ends, so an operation inserted in an early part
// shows up as a shift in the later ones too.
TEST(SlotTest, CommonObject) {
    using I = IVOMExtendedCoreObjectInterface;
    // The operations are named through the most derived interface but belong to the base that
    // declares them. The template argument decides whose end is checked, here the repair interface
    // with its three operations.
    expectSlots<IObjectRepairInterface>(5, 8, &I::repairReference, &I::repairReferenceFixedArray,
                                        &I::repairReferenceVArray);
    // Has 31 operations, in slots 8 to 38. The setters and getters are not paired throughout, so
    // the order has to be taken from this list and not from the names.
    expectSlots<IVOMDependenciesInterface>(
        8, 39, &I::addDownstreamNode, &I::addDownstreamNodes, &I::addDownstreamGUID, &I::addDownstreamGUIDs,
        &I::removeDownstreamNode, &I::removeDownstreamNodes, &I::removeDownstreamGUID, &I::removeDownstreamGUIDs,
        &I::getUpstreamGUIDs, &I::getDownstreamGUIDs, &I::getLastUpdateRevision, &I::setLastUpdateRevision,
        &I::getCurrentRevision, &I::getLowestRevisionNumberInGraph, &I::setBrokenState, &I::setDeferredUpdate,
        &I::setImmediateUpdate, &I::generate, &I::generateAsImmediate, &I::generateAll,
        &I::getObjectStateChangesInGenerate, &I::getUpdateMode, &I::getState, &I::exportToDOT, &I::internal_setState,
        &I::objectOperationSetupCalls, &I::isInGenerate, &I::setRemoteKernelData, &I::setRemoteRun, &I::setStaleState,
        &I::printGraphWithNames);
    // The largest part, with 78 operations in slots 39 to 116. Clients use it for names, parents,
    // children, references and display, so a change in its middle would affect the most calls.
    expectSlots<IVOMObjectInterface>(
        39, 117, &I::getName, &I::getNameWithGUID, &I::setName, &I::getTypeName, &I::getGUID, &I::getInternalID,
        &I::compareGUID, &I::compareGUIDs, &I::getFullName, &I::getFullInstanceTreeName, &I::getInterfaceName,
        &I::isDynamicObject, &I::isCoreObject, &I::getCoreObject, &I::getDynObject, &I::getManager, &I::setDebug,
        &I::getDebug, &I::getParent, &I::hasChildren, &I::getChildren, &I::getChildrenByType, &I::getChildrenByTypeID,
        &I::hasChildrenOfTypeID, &I::findChild, &I::getModel, &I::getModelDirectory, &I::getTypeID, &I::setTag,
        &I::getTag, &I::removeTag, &I::getTags, &I::isInTrashBin, &I::setIsInTrashBin, &I::deleteAnyObject,
        &I::saveExtensionData, &I::getExtensionData, &I::getExtensionDataType, &I::cleanupBeforeDelete, &I::getChanges,
        &I::clearChanges, &I::addChange, &I::updateReference, &I::removeBacklinksToMe, &I::cleanupBeforeOrphan,
        &I::cleanupAfterRestore, &I::clearReferences, &I::restoreReferences, &I::getReferencesToMe,
        &I::setNameWithCount, &I::objectUpgrade, &I::openObjectByGUID, &I::setTimestamp, &I::getTimestamp,
        &I::copyTimestamp, &I::isWorkingSetObject, &I::cleanupAfterImmutableCopyCreation, &I::setNoReferenceRestore,
        &I::clearNoReferenceRestore, &I::shouldRestoreReference, &I::clearNoRestoreReferences, &I::getAllReferencesToMe,
        &I::reParent, &I::cloneInSameModel, &I::clone, &I::getDisplayAttributes, &I::setDisplayAttributes,
        &I::setDisplayColor, &I::setDisplayVisibility, &I::setDisplayRenderStyle, &I::setDisplayTransparency,
        &I::getContainedObjects, &I::getContainedObjectsByType, &I::setColorSetFlag, &I::setVisibilitySetFlag,
        &I::setRenderStyleSetFlag, &I::setTransparencySetFlag, &I::getContainer);
    // The three blob operations with "Named" in their names come before the three without it. The
    // two print operations close the common part, in slots 127 and 128.
    expectSlots<I>(117, 129, &I::setAttribute, &I::getAttribute, &I::setVariableArrayAttribute,
                   &I::getVariableArrayAttribute, &I::setExternalBlobAttributeNamed,
                   &I::setExternalBlobSequenceAttributeNamed, &I::addExternalBlobSequenceAttributeNamed,
                   &I::setExternalBlobAttribute, &I::setExternalBlobSequenceAttribute,
                   &I::addExternalBlobSequenceAttribute, &I::printAttributes, &I::printAttributes2);
}

// Adds 16 operations to the common part, in slots 129 to 144. The interfaces whose own operations
// start at 145 build on this layout, so one more operation here would move all of them by one.
TEST(SlotTest, Load) {
    using I = IVOMLoadInterface;
    // getLoadType stands alone in slot 137 between two groups of four, and at the end getId comes
    // before setId, against the set-then-get order of the groups.
    expectSlots<I>(129, 145, &I::setDescription, &I::getDescription, &I::checksetDescription, &I::clearsetDescription,
                   &I::setVariance, &I::getVariance, &I::checksetVariance, &I::clearsetVariance, &I::getLoadType,
                   &I::setCoordinateSystem, &I::getCoordinateSystem, &I::checksetCoordinateSystem,
                   &I::clearsetCoordinateSystem, &I::getCoordinateSystemId, &I::getId, &I::setId);
}

// Each buckling interface must have the same order as its plain counterpart, so one function
// checks both. Each is still measured on its own table, and the traced id tells which of the two
// differs.
TEST(SlotTest, Twins) {
    expectForceMomentSlots<IVOMForceMomentLoadInterface>();
    expectForceMomentSlots<IVOMBucklingForceMomentLoadInterface>();
    expectEnforcedDisplacementSlots<IVOMEnforcedDisplacementLoadInterface>();
    expectEnforcedDisplacementSlots<IVOMBucklingEnforcedDisplacementLoadInterface>();
    expectUniformLoadSlots<IVOMUniformDistributedLoadInterface>();
    expectUniformLoadSlots<IVOMBucklingUniformDistributedLoadInterface>();
}

// This load adds no operation, so both lists are empty and equal. The check that remains is the
// one on the first free slot, which must be 145.
TEST(SlotTest, DummyLoad) { expectSlots<IVOMDummyLoadInterface>(145, 145); }

// Seven groups of four fill 28 slots, with the time units first, then the forces and then the
// moments. The names here are XForce and XMoment, unlike ForceX and MomentX in the static load.
TEST(SlotTest, DynamicConcentratedLoad) {
    using I = IVOMDynamicConcentratedLoadInterface;
    expectSlots<I>(145, 173, &I::setTimeUnits, &I::getTimeUnits, &I::checksetTimeUnits, &I::clearsetTimeUnits,
                   &I::setXForce, &I::getXForce, &I::checksetXForce, &I::clearsetXForce, &I::setYForce, &I::getYForce,
                   &I::checksetYForce, &I::clearsetYForce, &I::setZForce, &I::getZForce, &I::checksetZForce,
                   &I::clearsetZForce, &I::setXMoment, &I::getXMoment, &I::checksetXMoment, &I::clearsetXMoment,
                   &I::setYMoment, &I::getYMoment, &I::checksetYMoment, &I::clearsetYMoment, &I::setZMoment,
                   &I::getZMoment, &I::checksetZMoment, &I::clearsetZMoment);
}

// Nineteen groups of four and a lone getComponents make 77 slots. The groups run through time
// data, frequency data, loading approach and source domains, in the order FX to MZ where there is
// one per component. getComponents sits between the loading approach and the source domains, in
// slot 197.
TEST(SlotTest, DynamicForceMoment) {
    using I = IVOMDynamicForceMomentLoadInterface;
    expectSlots<I>(
        145, 222, &I::setTimeDataFX, &I::getTimeDataFX, &I::checksetTimeDataFX, &I::clearsetTimeDataFX,
        &I::setTimeDataFY, &I::getTimeDataFY, &I::checksetTimeDataFY, &I::clearsetTimeDataFY, &I::setTimeDataFZ,
        &I::getTimeDataFZ, &I::checksetTimeDataFZ, &I::clearsetTimeDataFZ, &I::setTimeDataMX, &I::getTimeDataMX,
        &I::checksetTimeDataMX, &I::clearsetTimeDataMX, &I::setTimeDataMY, &I::getTimeDataMY, &I::checksetTimeDataMY,
        &I::clearsetTimeDataMY, &I::setTimeDataMZ, &I::getTimeDataMZ, &I::checksetTimeDataMZ, &I::clearsetTimeDataMZ,
        &I::setFreqDataFX, &I::getFreqDataFX, &I::checksetFreqDataFX, &I::clearsetFreqDataFX, &I::setFreqDataFY,
        &I::getFreqDataFY, &I::checksetFreqDataFY, &I::clearsetFreqDataFY, &I::setFreqDataFZ, &I::getFreqDataFZ,
        &I::checksetFreqDataFZ, &I::clearsetFreqDataFZ, &I::setFreqDataMX, &I::getFreqDataMX, &I::checksetFreqDataMX,
        &I::clearsetFreqDataMX, &I::setFreqDataMY, &I::getFreqDataMY, &I::checksetFreqDataMY, &I::clearsetFreqDataMY,
        &I::setFreqDataMZ, &I::getFreqDataMZ, &I::checksetFreqDataMZ, &I::clearsetFreqDataMZ, &I::setLoadingApproach,
        &I::getLoadingApproach, &I::checksetLoadingApproach, &I::clearsetLoadingApproach, &I::getComponents,
        &I::setSourceDomainFX, &I::getSourceDomainFX, &I::checksetSourceDomainFX, &I::clearsetSourceDomainFX,
        &I::setSourceDomainFY, &I::getSourceDomainFY, &I::checksetSourceDomainFY, &I::clearsetSourceDomainFY,
        &I::setSourceDomainFZ, &I::getSourceDomainFZ, &I::checksetSourceDomainFZ, &I::clearsetSourceDomainFZ,
        &I::setSourceDomainMX, &I::getSourceDomainMX, &I::checksetSourceDomainMX, &I::clearsetSourceDomainMX,
        &I::setSourceDomainMY, &I::getSourceDomainMY, &I::checksetSourceDomainMY, &I::clearsetSourceDomainMY,
        &I::setSourceDomainMZ, &I::getSourceDomainMZ, &I::checksetSourceDomainMZ, &I::clearsetSourceDomainMZ);
}

// Starts at 129, so it follows the common part directly and has none of the 16 load operations.
// Seven pairs of set and get, without checkset or clearset, fill 14 slots.
TEST(SlotTest, DynamicLoadFrequencyDependence) {
    using I = IVOMDynamicLoadFrequencyDependenceInterface;
    expectSlots<I>(129, 143, &I::setLoadFrequencies, &I::getLoadFrequencies, &I::setLoadAmplitudes,
                   &I::getLoadAmplitudes, &I::setPhaseFrequencies, &I::getPhaseFrequencies, &I::setPhaseValues,
                   &I::getPhaseValues, &I::setFrequencyUnits, &I::getFrequencyUnits, &I::setLoadUnits, &I::getLoadUnits,
                   &I::setPhaseUnits, &I::getPhaseUnits);
}

// Also follows the common part directly, with six pairs of set and get in slots 129 to 140.
TEST(SlotTest, DynamicLoadTimeHistory) {
    using I = IVOMDynamicLoadTimeHistoryInterface;
    expectSlots<I>(129, 141, &I::setScaleFactor, &I::getScaleFactor, &I::setTimes, &I::getTimes, &I::setLoads,
                   &I::getLoads, &I::setTimeDelay, &I::getTimeDelay, &I::setTimeUnits, &I::getTimeUnits,
                   &I::setLoadUnits, &I::getLoadUnits);
}

// Begins like the static uniform load but has no getMagnitude, so getDirection is in slot 151 here
// and not in 152. Four groups of four follow from 152 on, which gives 23 slots.
TEST(SlotTest, DynamicUniformDistributedLoad) {
    using I = IVOMDynamicUniformDistributedLoadInterface;
    expectSlots<I>(145, 168, &I::setPressure, &I::setType2, &I::setType3, &I::getType, &I::checkset, &I::clearset,
                   &I::getDirection, &I::setTimeData, &I::getTimeData, &I::checksetTimeData, &I::clearsetTimeData,
                   &I::setFreqData, &I::getFreqData, &I::checksetFreqData, &I::clearsetFreqData, &I::setLoadingApproach,
                   &I::getLoadingApproach, &I::checksetLoadingApproach, &I::clearsetLoadingApproach,
                   &I::setSourceDomain, &I::getSourceDomain, &I::checksetSourceDomain, &I::clearsetSourceDomain);
}

// Eight regular groups of four make 32 slots. The loading approach comes after the initial
// velocities, and the source domains are last.
TEST(SlotTest, EnforcedMotion) {
    using I = IVOMEnforcedMotionLoadInterface;
    expectSlots<I>(145, 177, &I::setMotionType, &I::getMotionType, &I::checksetMotionType, &I::clearsetMotionType,
                   &I::setComponents, &I::getComponents, &I::checksetComponents, &I::clearsetComponents,
                   &I::setTimeData, &I::getTimeData, &I::checksetTimeData, &I::clearsetTimeData, &I::setFreqData,
                   &I::getFreqData, &I::checksetFreqData, &I::clearsetFreqData, &I::setInitDisplacements,
                   &I::getInitDisplacements, &I::checksetInitDisplacements, &I::clearsetInitDisplacements,
                   &I::setInitVelocities, &I::getInitVelocities, &I::checksetInitVelocities, &I::clearsetInitVelocities,
                   &I::setLoadingApproach, &I::getLoadingApproach, &I::checksetLoadingApproach,
                   &I::clearsetLoadingApproach, &I::setSourceDomains, &I::getSourceDomains, &I::checksetSourceDomains,
                   &I::clearsetSourceDomains);
}

// Direction and scale factor take two groups of four. With pointers of eight bytes,
// getGravityDirection in slot 146 lies 1168 bytes into the table.
TEST(SlotTest, Gravity) {
    using I = IVOMGravityLoadInterface;
    expectSlots<I>(145, 153, &I::setGravityDirection, &I::getGravityDirection, &I::checksetGravityDirection,
                   &I::clearsetGravityDirection, &I::setGravityScaleFactor, &I::getGravityScaleFactor,
                   &I::checksetGravityScaleFactor, &I::clearsetGravityScaleFactor);
}

// Starts at 129, without the load operations. Its getLoadType is in slot 139, while the one of the
// load interface is in 137, so the two are not interchangeable despite the shared name.
TEST(SlotTest, LoadDefinitionSet) {
    using I = IVOMLoadDefinitionSetInterface;
    expectSlots<I>(129, 142, &I::createLoadDefinition, &I::getLoadDefinitions, &I::addLoadDefinition,
                   &I::removeLoadDefinition, &I::clearAllLoadDefinitions, &I::setActiveDefinitionIndex,
                   &I::getActiveDefinitionIndex, &I::checksetActiveDefinitionIndex, &I::clearsetActiveDefinitionIndex,
                   &I::setLoadType, &I::getLoadType, &I::checksetLoadType, &I::clearsetLoadType);
}

// Has the same shape as the gravity load: the direction in slots 145 to 148, then the scale factor
// up to 152.
TEST(SlotTest, ScalarForce) {
    using I = IVOMScalarForceLoadInterface;
    expectSlots<I>(145, 153, &I::setForceDirection, &I::getForceDirection, &I::checksetForceDirection,
                   &I::clearsetForceDirection, &I::setForceScaleFactor, &I::getForceScaleFactor,
                   &I::checksetForceScaleFactor, &I::clearsetForceScaleFactor);
}

// Matches the scalar force slot by slot, with moment names in place of the force names.
TEST(SlotTest, ScalarMoment) {
    using I = IVOMScalarMomentLoadInterface;
    expectSlots<I>(145, 153, &I::setMomentDirection, &I::getMomentDirection, &I::checksetMomentDirection,
                   &I::clearsetMomentDirection, &I::setMomentScaleFactor, &I::getMomentScaleFactor,
                   &I::checksetMomentScaleFactor, &I::clearsetMomentScaleFactor);
}

// Breaks the usual order twice. getMagnitude comes last in its group, in slot 148, and addRegion
// and removeRegion are placed around getRegions, in slots 150 to 152.
TEST(SlotTest, VariablePressure) {
    using I = IVOMVariablePressureInterface;
    expectSlots<I>(145, 155, &I::setMagnitude, &I::checksetMagnitude, &I::clearsetMagnitude, &I::getMagnitude,
                   &I::setRegions, &I::addRegion, &I::getRegions, &I::removeRegion, &I::checksetRegions,
                   &I::clearsetRegions);
}

// Checks the general manager interface first, because the typed operations of the managers are
// counted from its end at 18. The untyped createObject, wrapObject and openObject are in slots 12
// to 14.
TEST(SlotTest, Managers) {
    using I = IVOMObjectManagerInterface;
    expectSlots<I>(5, 18, &I::registerExtensionFactory, &I::removeExtensionFactory, &I::getExtensionFactory,
                   &I::getTypeName, &I::getManagerInterfaceName, &I::getObjectInterfaceName, &I::getObjectFactory,
                   &I::createObject, &I::wrapObject, &I::openObject, &I::setDebug, &I::getDebug, &I::getUseProxyCache);
    // Lists 18 managers. A typed interface that gained an operation or changed its order would be
    // reported under its own id.
    expectManagerSlots<IVOMBucklingEnforcedDisplacementLoadManagerInterface,
                       IVOMBucklingForceMomentLoadManagerInterface, IVOMBucklingUniformDistributedLoadManagerInterface,
                       IVOMDummyLoadManagerInterface, IVOMDynamicConcentratedLoadManagerInterface,
                       IVOMDynamicForceMomentLoadManagerInterface, IVOMDynamicLoadFrequencyDependenceManagerInterface,
                       IVOMDynamicLoadTimeHistoryManagerInterface, IVOMDynamicUniformDistributedLoadManagerInterface,
                       IVOMEnforcedDisplacementLoadManagerInterface, IVOMEnforcedMotionLoadManagerInterface,
                       IVOMForceMomentLoadManagerInterface, IVOMGravityLoadManagerInterface,
                       IVOMLoadDefinitionSetManagerInterface, IVOMScalarForceLoadManagerInterface,
                       IVOMScalarMomentLoadManagerInterface, IVOMUniformDistributedLoadManagerInterface,
                       IVOMVariablePressureManagerInterface>();
}

// Has 49 operations in slots 5 to 53: 13 general ones and then, from slot 18 on, 18 pairs. In a
// pair the getter of the manager comes directly before the getter without "Manager" in its name.
// The pairs do not follow the alphabetical order in which the service lists its types.
TEST(SlotTest, ServiceAccess) {
    using I = ZELIPellmarkServiceAccess;
    using A = Framework::ZELIServiceAccess;
    using Text = const std::string&;
    // getService is overloaded, so its address has no type by itself. The declared type of each
    // variable picks one overload, and the three then go into the list as slots 5, 6 and 7.
    ZELIService (A::*byName)(Text, ZELResult_22_3&) = &A::getService;
    ZELIService (A::*qualifiedWithResult)(Text, Text, ZELResult_22_3&) = &A::getService;
    ZELIService (A::*qualified)(Text, Text) = &A::getService;
    expectSlots<I>(
        5, 54, byName, qualifiedWithResult, qualified, &I::getZELIService, &I::getZELIServiceProvider,
        &I::getZELIServicePublisher, &I::getZELIServiceFactory, &I::getFactoryAccess, &I::getImplementation,
        &I::addNewProvider, &I::compareReferenceCount, &I::trackObject, &I::setAggregationContext,
        &I::getEnforcedDisplacementManager, &I::getEnforcedDisplacement, &I::getEnforcedMotionManager,
        &I::getEnforcedMotion, &I::getForceMomentManager, &I::getForceMoment, &I::getGravityManager, &I::getGravity,
        &I::getScalarForceManager, &I::getScalarForce, &I::getScalarMomentManager, &I::getScalarMoment,
        &I::getUniformDistributedLoadManager, &I::getUniformDistributedLoad, &I::getVariablePressureManager,
        &I::getVariablePressure, &I::getDynamicConcentratedLoadManager, &I::getDynamicConcentratedLoad,
        &I::getDynamicForceMomentManager, &I::getDynamicForceMoment, &I::getDynamicLoadFrequencyDependenceManager,
        &I::getDynamicLoadFrequencyDependence, &I::getDynamicLoadTimeHistoryManager, &I::getDynamicLoadTimeHistory,
        &I::getDynamicUniformDistributedLoadManager, &I::getDynamicUniformDistributedLoad,
        &I::getLoadDefinitionSetManager, &I::getLoadDefinitionSet, &I::getBucklingEnforcedDisplacementManager,
        &I::getBucklingEnforcedDisplacement, &I::getBucklingForceMomentManager, &I::getBucklingForceMoment,
        &I::getBucklingUniformDistributedLoadManager, &I::getBucklingUniformDistributedLoad, &I::getDummyLoadManager,
        &I::getDummyLoad);
}

// Five operations directly behind the root, in slots 5 to 9.
TEST(SlotTest, Service) {
    using I = IVOMObjectServiceInterface;
    expectSlots<I>(5, 10, &I::setFallbackFactory, &I::getAdaptedTypes, &I::getManager, &I::setDebug, &I::getDebug);
}

// Ten getters in slots 5 to 14. The text with the whole build information comes first and the
// component name last.
TEST(SlotTest, ServiceInfo) {
    using I = Framework::ZELIServiceInfoInterface;
    expectSlots<I>(5, 15, &I::getBuildInfo, &I::getMajorVersion, &I::getMinorVersion, &I::getBuildNumber,
                   &I::getKernelMajorVersion, &I::getKernelMinorVersion, &I::getBuildDate, &I::getBuildTime,
                   &I::getPlatform, &I::getComponentName);
}

// Four interfaces that each follow the root directly. Three of them have a single operation, which
// must therefore be in slot 5 with 6 as the first free one.
TEST(SlotTest, SmallFrameworkInterfaces) {
    using namespace Framework;
    using Factory = ZELIServiceFactoryInterface;
    // A framework drives the factory through these three, so starting, orphaning and the unpublish
    // check must stay in slots 5, 6 and 7.
    expectSlots<Factory>(5, 8, &Factory::getServiceInstance, &Factory::orphanFactory, &Factory::checkServiceUnpublish);
    expectSlots<ZELIObjectCleanupInterface>(5, 6, &ZELIObjectCleanupInterface::cleanup);
    expectSlots<Scripting::ZELITypeProviderInterface>(5, 6, &Scripting::ZELITypeProviderInterface::getTypes);
    expectSlots<ZELIWeakReferenceSupportInterface>(5, 6, &ZELIWeakReferenceSupportInterface::getWeakReference);
}

} // namespace
} // namespace ZEL::Tests
