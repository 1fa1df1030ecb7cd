#pragma once

#include "framework/objectmodel/IVOMDependencies.h"

namespace ZEL::VOM {

/// Slots 39 to 116 of every object. What only a full application can do raises an error that says so.
class IVOMObjectInterface : public IVOMDependenciesInterface {
public:
    using Base = IVOMDependenciesInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMObject", {0x0ed91838164f3111, 0xa17624d6083d3df8}};

    virtual UnicodeString getName() = 0;
    virtual UnicodeString getNameWithGUID() = 0;
    virtual void setName(const UnicodeString& name) = 0;

    /// The class name that the object is stored under, such as "Simulation.Model".
    virtual UnicodeString getTypeName() = 0;
    virtual GUIDDATA getGUID() = 0;
    virtual std::uint64_t getInternalID() = 0;

    /// Whether `other` is this object; false for an empty handle.
    virtual bool compareGUID(const ObjectHandle& other) = 0;

    /// -1, 0 or 1 as the first comes before the second, equals it or follows it.
    virtual std::int32_t compareGUIDs(GUIDDATA first, GUIDDATA second) = 0;

    /// The names from the model down to this object, separated by "/".
    virtual UnicodeString getFullName() = 0;
    virtual UnicodeString getFullInstanceTreeName(const ZELSmartPointer<IVOMInstanceInterface>& instance) = 0;
    virtual UnicodeString getInterfaceName() = 0;
    virtual bool isDynamicObject() = 0;
    virtual bool isCoreObject() = 0;
    virtual PersistentHandle getCoreObject() = 0;
    virtual PersistentHandle getDynObject() = 0;
    virtual ManagerHandle getManager() = 0;

    /// At a level other than 0, upgrades report their steps on standard output.
    virtual void setDebug(std::int64_t level) = 0;
    virtual std::int64_t getDebug() = 0;

    virtual ObjectHandle getParent() = 0;
    virtual bool hasChildren() = 0;
    virtual IVOMObjectSequence getChildren() = 0;
    virtual IVOMObjectSequence getChildrenByType(const UnicodeString& typeName) = 0;
    virtual IVOMObjectSequence getChildrenByTypeID(std::uint32_t typeID) = 0;
    virtual bool hasChildrenOfTypeID(std::uint32_t typeID) = 0;
    virtual ObjectHandle findChild(std::uint32_t typeID, const UnicodeString& name) = 0;
    virtual ZELSmartPointer<IVOMModelInterface> getModel() = 0;
    virtual UnicodeString getModelDirectory() = 0;

    /// A number that all objects of one type name share.
    virtual std::uint32_t getTypeID() = 0;

    /// A tag that is not there reads as empty, and removing it is no error.
    virtual void setTag(const UnicodeString& name, const ZELAny_22_3& value) = 0;
    virtual ZELAny_22_3 getTag(const UnicodeString& name) = 0;
    virtual void removeTag(const UnicodeString& name) = 0;
    virtual void getTags(ZELSequence<UnicodeString>& names, ZELSequence<ZELAny_22_3>& values) = 0;
    virtual bool isInTrashBin() = 0;
    virtual void setIsInTrashBin(bool inTrashBin) = 0;

    /// Deletes `object` and empties the handle. An object that has children is deleted only `withChildren`.
    /// Other handles of it stay valid, and calls through them raise.
    virtual void deleteAnyObject(ObjectHandle& object, bool withChildren) = 0;
    virtual void saveExtensionData(std::string key, const ZELAny_22_3& value) = 0;
    virtual ZELAny_22_3 getExtensionData(std::string key) = 0;
    virtual ZELTypeCode_22_3 getExtensionDataType(std::string key) = 0;

    /// Does to the referrers what deletion would: the same as `removeBacklinksToMe`.
    virtual void cleanupBeforeDelete() = 0;
    virtual IVOMChangeEntrySequence getChanges(std::uint64_t fromRevision, std::uint64_t toRevision) = 0;
    virtual void clearChanges(std::uint64_t fromRevision, std::uint64_t toRevision) = 0;
    virtual void addChange(const ZELSmartPointer<IVOMChangeEntryInterface>& change) = 0;

    /// The object model's call when the target of the reference with that index goes, or comes back (`set`).
    virtual void updateReference(const PersistentHandle& target, std::uint64_t referenceIndex, bool set) = 0;

    /// Has every referrer let go of this object.
    virtual void removeBacklinksToMe() = 0;
    virtual void cleanupBeforeOrphan(const ZELSmartPointer<IContainerInterface>& container, bool recursive,
                                     IVOMObjectSequence& orphans) = 0;
    virtual void cleanupAfterRestore() = 0;
    virtual void clearReferences() = 0;
    virtual void restoreReferences() = 0;

    /// The objects of that type that refer to this one, each once. An empty type name means any.
    virtual IVOMObjectSequence getReferencesToMe(const UnicodeString& typeName) = 0;

    /// Takes `name`, with a number added if a sibling has it already, and hands back the name taken.
    /// Numbers count up from 2; a gap among them may stay unfilled.
    virtual void setNameWithCount(UnicodeString& name) = 0;

    /// Brings an object that an older version stored up to date. One that must be replaced stays as it is, and
    /// `newObjects` receives its successor. A failure is reported in the result and leaves `newObjects` alone.
    virtual ZELResult_22_3 objectUpgrade(std::string versionIndex, std::uint32_t localVersion,
                                         const PersistentHandle& persistentObject, IVOMObjectSequence& newObjects) = 0;
    virtual ObjectHandle openObjectByGUID(const GUIDDATA& guid) = 0;
    virtual void setTimestamp() = 0;
    virtual std::int64_t getTimestamp() = 0;
    virtual void copyTimestamp(const ObjectHandle& source) = 0;
    virtual bool isWorkingSetObject() = 0;
    virtual void cleanupAfterImmutableCopyCreation(const ObjectHandle& original) = 0;
    virtual void setNoReferenceRestore(const ObjectHandle& target, std::uint64_t referenceIndex) = 0;
    virtual void clearNoReferenceRestore(const ObjectHandle& target, std::uint64_t referenceIndex) = 0;
    virtual bool shouldRestoreReference(std::uint64_t referenceIndex) = 0;
    virtual void clearNoRestoreReferences() = 0;
    virtual IVOMObjectSequence getAllReferencesToMe(const UnicodeString& typeName) = 0;
    virtual void reParent(const ObjectHandle& parent) = 0;
    virtual ObjectHandle cloneInSameModel() = 0;
    virtual ObjectHandle clone(const ObjectHandle& parent) = 0;

    virtual DisplayAttributes getDisplayAttributes() = 0;
    virtual void setDisplayAttributes(const DisplayAttributes& attributes) = 0;
    virtual void setDisplayColor(std::uint32_t color) = 0;
    virtual void setDisplayVisibility(std::uint8_t visibility) = 0;
    virtual void setDisplayRenderStyle(std::uint8_t renderStyle) = 0;
    virtual void setDisplayTransparency(std::uint8_t transparency) = 0;

    /// The children, their children and so on, each followed by its own.
    virtual IVOMObjectSequence getContainedObjects() = 0;
    virtual IVOMObjectSequence getContainedObjectsByType(const UnicodeString& typeName) = 0;
    virtual void setColorSetFlag(bool on) = 0;
    virtual void setVisibilitySetFlag(bool on) = 0;
    virtual void setRenderStyleSetFlag(bool on) = 0;
    virtual void setTransparencySetFlag(bool on) = 0;

    /// The core of the parent.
    virtual ZELSmartPointer<IContainerInterface> getContainer() = 0;

protected:
    ~IVOMObjectInterface() = default;
};

} // namespace ZEL::VOM
