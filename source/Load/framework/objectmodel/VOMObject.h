/*
 * Declares the base that wraps one persistent object and forwards identity, tree, tag, display and
 * deletion requests to storage. The manager given at construction supplies the factory that turns
 * other persistent objects into bindings, so navigation depends on it. Public operations hand out
 * bindings, while storedCore, storedParent and storedChildren give the implementation the unbound
 * objects beneath. Virtual operations are overridden, but some others, such as updateReference,
 * are replaced by hiding, so a call through a VOMObject pointer stays with the base version.
 */
#pragma once

#include "framework/objectmodel/VOMUnavailableOperations.h"
#include "framework/services/ZELIServiceAccess.h"
#include "framework/services/ZELServiceAggregates.h"

namespace ZEL::VOM {

/// How an object came by its binding.
enum class ConstructOption : std::int32_t { Create = 0, Wrap = 1, Open = 2 };

/// The base of every implementation object. `IVOMObjectInterface` describes the operations.
class VOM_BASE_API VOMObject : public VOMUnavailableOperations {
public:
    VOMObject(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
              const DynamicPersistentHandle& persistentObject, ConstructOption option);
    // Declaring the copy operations as deleted also suppresses the implicit moves, so an object
    // stays where it was constructed.
    VOMObject(const VOMObject&) = delete;
    VOMObject& operator=(const VOMObject&) = delete;

    virtual ~VOMObject();
    // The base refuses this operation and those that follow up to clone, as well as
    // flushCachedData. A type that supports one must override it.
    virtual ZELResult_22_3 repairReference(const std::string& key);
    virtual ZELResult_22_3 repairReferenceVArray(const std::string& key,
                                                 const ZELSmartPointer<ZELIInt32SetInterface>& positions);
    virtual void preURRefresh();
    virtual void postURRefresh();
    virtual void checkICConsistency();
    virtual ObjectHandle clone(const ObjectHandle& parent);
    // Returns a copy read from storage. Changing the copy has no effect until it is passed to
    // setDisplayAttributes.
    virtual DisplayAttributes getDisplayAttributes();
    // Replaces the whole set, the four "set" flags included, so start from getDisplayAttributes to
    // change just a part.
    virtual void setDisplayAttributes(const DisplayAttributes& attributes);
    // This and the next three setters also switch on the matching flag; no separate call to the
    // flag setter is needed.
    virtual void setDisplayColor(std::uint32_t color);
    virtual void setDisplayVisibility(std::uint8_t visibility);
    virtual void setDisplayRenderStyle(std::uint8_t renderStyle);
    virtual void setDisplayTransparency(std::uint8_t transparency);
    // The flag setters leave the value alone, so switching a flag off and on again brings back the
    // earlier value.
    virtual void setColorSetFlag(bool on);
    virtual void setVisibilitySetFlag(bool on);
    virtual void setRenderStyleSetFlag(bool on);
    virtual void setTransparencySetFlag(bool on);
    virtual void flushCachedData();

    // Identity
    UnicodeString getTypeName();
    // Computed from the type name on each call and not stored.
    std::uint32_t getTypeID();
    UnicodeString getInterfaceName();
    GUIDDATA getGUID();
    std::uint64_t getInternalID();
    bool compareGUID(const ObjectHandle& other);
    // Orders the two arguments as -1, 0 or 1 and does not involve this object's own GUID.
    std::int32_t compareGUIDs(GUIDDATA first, GUIDDATA second);
    bool isCoreObject() { return false; }

    // Surroundings
    Framework::ZELIServiceAccess* getServiceAccess() const { return access_; }
    ConstructOption getConstructOption() const { return option_; }
    ManagerHandle getManager() { return manager_; }
    ObjectFactoryHandle getObjectFactory();
    ObjectHandle wrapAnyObject(const PersistentHandle& object);
    ObjectHandle openObjectByGUID(const GUIDDATA& guid);
    // Affects this object alone; neither the manager nor other bindings see the new level.
    void setDebug(std::int64_t level) { debugLevel_ = level; }
    std::int64_t getDebug() const { return debugLevel_; }

    /// The persistent object that this object was built on.
    PersistenceFW::CAEData::IDynamicPersistentObjectInterface& stored() const {
        // Turns a missing persistent object into a user exception instead of a null dereference.
        // The returned reference is good only while something holds the persistent object, as this
        // binding does.
        if (!persistentObject_)
            throwUserException("The object has no persistent object");
        return *persistentObject_;
    }

    // The tree
    ObjectHandle getParent();
    // An empty handle is accepted and passes an empty parent on to storage.
    void reParent(const ObjectHandle& parent);
    // Empty when the topmost object is not a model.
    ZELSmartPointer<IVOMModelInterface> getModel();
    // Looks at direct children only, as do the getChildren variants and findChild; the
    // getContainedObjects pair covers all depths.
    bool hasChildren();
    bool hasChildrenOfTypeID(std::uint32_t typeID);
    IVOMObjectSequence getChildren();
    IVOMObjectSequence getChildrenByType(const UnicodeString& typeName);
    IVOMObjectSequence getChildrenByTypeID(std::uint32_t typeID);
    // Both the type ID and the exact name must match. Returns the first such child, or an empty
    // handle.
    ObjectHandle findChild(std::uint32_t typeID, const UnicodeString& name);
    // Excludes the object itself.
    IVOMObjectSequence getContainedObjects();
    IVOMObjectSequence getContainedObjectsByType(const UnicodeString& typeName);

    // Tags
    void setTag(const UnicodeString& name, const ZELAny_22_3& value);
    // An unknown name gives a default-constructed value and not an error.
    ZELAny_22_3 getTag(const UnicodeString& name);
    void removeTag(const UnicodeString& name);
    void getTags(ZELSequence<UnicodeString>& names, ZELSequence<ZELAny_22_3>& values);

    // References and deletion
    IVOMObjectSequence getReferencesToMe(const UnicodeString& typeName);
    IVOMObjectSequence getAllReferencesToMe(const UnicodeString& typeName) { return getReferencesToMe(typeName); }
    void cleanupBeforeDelete();
    // Empties the caller's handle after the deletion. With withChildren false, an object that has
    // children raises instead.
    void deleteAnyObject(ObjectHandle& object, bool withChildren);

    /// Knows no keys or flags, so it can let go of a reference but not restore one. A type that does know hides it.
    void updateReference(PersistentHandle target, std::uint64_t referenceIndex, bool set);

    /// For a type whose stored form never changed: succeeds. Any other type hides it.
    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& persistentObject, IVOMObjectSequence& newObjects);

    // Interfaces beyond the binding's own
    /// The base has none of its own to offer; extensions are found through `getAggregatedInterface`.
    std::int32_t getInterface(const ZELUUID& /*id*/, void** /*out*/) { return QueryStatus::notImplemented; }
    // Success alone does not mean that an extension was made. On a match, ids receives every
    // interface the factory was registered for, not just the requested one.
    ZELResult_22_3 getAggregatedInterface(const ZELUUID& id, const std::string& context, ZELIService& service,
                                          Framework::AggregationType& type, ZELUUIDSequence& ids);
    void reportAggregationError(const ZELResult_22_3& error);

protected:
    // Hands out the handle even when it is empty, unlike stored().
    const DynamicPersistentHandle& persistentObject() const { return persistentObject_; }
    // Empty when there is no persistent object, where storedParent raises.
    PersistentHandle storedCore() const;
    PersistentHandle storedParent() const;

private:
    // A core that is not a container gives an empty sequence, not an error.
    ZELSequence<DynamicPersistentHandle> storedChildren(const PersistenceFW::CAEData::ChildQuery& query) const;
    IVOMObjectSequence wrapAll(const ZELSequence<DynamicPersistentHandle>& objects);

    // A plain pointer that this class never deletes, so the service access must outlive each use
    // of it.
    Framework::ZELIServiceAccess* access_;
    ManagerHandle manager_;
    // May be empty; code that needs it goes through stored() or tests it first.
    DynamicPersistentHandle persistentObject_;
    std::int64_t debugLevel_;
    ConstructOption option_;
};

} // namespace ZEL::VOM
