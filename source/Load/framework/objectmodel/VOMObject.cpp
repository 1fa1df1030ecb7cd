/*
 * Gives a binding its identity, its references, its deletion and its extensions on top of one
 * stored persistent object. Identity queries read storage anew on each call through stored(),
 * which raises when there is no persistent object. Anything found in storage becomes a binding in
 * wrapAnyObject, which asks the manager's object factory; the same factory gives the core accessor
 * that finds and deletes objects. An object without a manager can therefore report its class and
 * GUID but not reach or delete other objects.
 */
#include "framework/objectmodel/VOMObject.h"

namespace ZEL::VOM {
namespace {

using CoreAccessorHandle = ZELSmartPointer<IVOMCoreAccessorInterface>;

// Marks a factory that was found but produced nothing. A missing factory is no error in
// getAggregatedInterface, so it never leads to this code.
constexpr std::int32_t noExtensionMadeCode = 2000000200;

} // namespace

// The debug level is copied once from the manager, or is 0 without one. A later setDebug on the
// manager does not reach objects that already exist.
VOMObject::VOMObject(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
                     const DynamicPersistentHandle& persistentObject, ConstructOption option)
    : access_(access), manager_(manager), persistentObject_(persistentObject),
      debugLevel_(manager ? manager->getDebug() : 0), option_(option) {}

VOMObject::~VOMObject() = default;

// This and the other refusing bodies have no return statement and rely on refuse not coming back.
// An override must return a real result.
ZELResult_22_3 VOMObject::repairReference(const std::string& /*key*/) { refuse(__func__); }

ZELResult_22_3 VOMObject::repairReferenceVArray(const std::string& /*key*/,
                                                const ZELSmartPointer<ZELIInt32SetInterface>& /*positions*/) {
    refuse(__func__);
}

void VOMObject::preURRefresh() { refuse(__func__); }
void VOMObject::postURRefresh() { refuse(__func__); }
void VOMObject::checkICConsistency() { refuse(__func__); }
ObjectHandle VOMObject::clone(const ObjectHandle& /*parent*/) { refuse(__func__); }
void VOMObject::flushCachedData() { refuse(__func__); }

UnicodeString VOMObject::getTypeName() {
    UnicodeString className;
    requireOk(stored().getClassName(className));
    return className;
}

// The hash is signed and the cast keeps its bits, so a hash of -1 becomes 4294967295. Two class
// names with the same hash share an ID, and ID comparisons cannot tell them apart.
std::uint32_t VOMObject::getTypeID() { return static_cast<std::uint32_t>(getTypeName().hashCode()); }

UnicodeString VOMObject::getInterfaceName() {
    return manager_ ? manager_->getObjectInterfaceName() : UnicodeString(IVOMObjectInterface::interfaceId.text);
}

GUIDDATA VOMObject::getGUID() {
    GUIDDATA guid;
    requireOk(stored().getGUID(guid));
    return guid;
}

// Takes only the object field of the GUID, whereas compareGUID compares the whole value.
std::uint64_t VOMObject::getInternalID() { return getGUID().object; }

// An empty handle yields false before anything is dereferenced.
bool VOMObject::compareGUID(const ObjectHandle& other) { return other && other->getGUID() == getGUID(); }

std::int32_t VOMObject::compareGUIDs(GUIDDATA first, GUIDDATA second) {
    if (first == second)
        return 0;
    return first < second ? -1 : 1;
}

// Never returns an empty handle: a missing manager and a manager without a factory both raise, so
// callers dereference the result unchecked.
ObjectFactoryHandle VOMObject::getObjectFactory() {
    ObjectFactoryHandle factory = manager_ ? manager_->getObjectFactory() : ObjectFactoryHandle();
    if (!factory)
        throwUserException("The object has no manager with an object factory");
    return factory;
}

// An empty handle is answered before the factory is asked for, so it gives an empty binding even
// on an object without a manager.
ObjectHandle VOMObject::wrapAnyObject(const PersistentHandle& object) {
    return object ? getObjectFactory()->getObjectForPersistentObject(object) : ObjectHandle();
}

// Keeps order and length. An empty entry stays as an empty binding, so code that walks the result
// tests each handle first.
IVOMObjectSequence VOMObject::wrapAll(const ZELSequence<DynamicPersistentHandle>& objects) {
    IVOMObjectSequence bindings;
    for (const DynamicPersistentHandle& object : objects)
        bindings.append(wrapAnyObject(object));
    return bindings;
}

ObjectHandle VOMObject::openObjectByGUID(const GUIDDATA& guid) {
    return wrapAnyObject(CoreAccessorHandle(getObjectFactory())->findObject(guid));
}

IVOMObjectSequence VOMObject::getReferencesToMe(const UnicodeString& typeName) {
    ZELSequence<DynamicPersistentHandle> referrers;
    requireOk(stored().getReferrers(typeName, referrers));
    return wrapAll(referrers);
}

void VOMObject::cleanupBeforeDelete() { CoreAccessorHandle(getObjectFactory())->releaseReferrers(persistentObject_); }

void VOMObject::deleteAnyObject(ObjectHandle& object, bool withChildren) {
    if (!object)
        throwUserException("deleteAnyObject: no object was given");
    // Checked before storage is touched, so a refusal leaves both the stored object and the
    // caller's handle as they were.
    if (!withChildren && object->hasChildren())
        throwUserException("deleteAnyObject: \"" + toUtf8(object->getName()) + "\" has children");
    CoreAccessorHandle(getObjectFactory())->deleteObject(object->getDynObject());
    object.reset(); // Last, because it may be the only handle left of this very object.
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the called operation owns its copy of the handle
void VOMObject::updateReference(PersistentHandle target, std::uint64_t referenceIndex, bool set) {
    if (set)
        throwUserException("updateReference: " + toUtf8(getTypeName()) + " cannot restore a reference");
    requireOk(stored().forgetReferences(target, referenceIndex));
}

ZELResult_22_3 VOMObject::objectUpgrade(const std::string& /*versionIndex*/, std::uint32_t /*localVersion*/,
                                        const PersistentHandle& /*persistentObject*/,
                                        IVOMObjectSequence& /*newObjects*/) {
    return {};
}

ZELResult_22_3 VOMObject::getAggregatedInterface(const ZELUUID& id, const std::string& context, ZELIService& service,
                                                 Framework::AggregationType& type, ZELUUIDSequence& ids) {
    // Set first so that each early return, the failure included, reports None.
    type = Framework::AggregationType::None;
    ExtensionFactoryHandle factory;
    UnicodeString name;
    // No manager or no matching factory counts as success. The caller has to look at type, not at
    // the result, to learn whether it got an extension.
    if (!manager_ || !manager_->getExtensionFactory(id, factory, ids, name).isOk())
        return {};
    // The handle is both input and output: the factory receives the service to extend, and its
    // product replaces it, even when that product is empty.
    service = factory->createExtension(service, context);
    if (!service)
        return ZELResult_22_3::failure(noExtensionMadeCode, "The factory \"" + toUtf8(name) + "\" made no extension");
    type = Framework::AggregationType::Extension;
    return {};
}

void VOMObject::reportAggregationError(const ZELResult_22_3& error) { requireOk(error); }

} // namespace ZEL::VOM
