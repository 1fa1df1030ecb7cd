/*
 * Creates, opens and wraps persistent objects for a derived manager and keeps the extension
 * factories registered with it. Arguments arrive as general service handles, and getPFWPO and
 * getPFWDPO reduce a binding or a persistent object to the stored one. Creating and opening then
 * go to the container in the parent's core, while wrapping first looks for an existing binding and
 * checks the class only if there is none. Problems raise an exception, except that a failed
 * extension lookup comes back as a result.
 */
#include "framework/objectmodel/VOMObjectManager.h"

namespace ZEL::VOM {
namespace {

constexpr std::int32_t noExtensionFactoryCode = 2000000201;

bool contains(const ZELUUIDSequence& ids, const ZELUUID& id) { return std::ranges::find(ids, id) != ids.end(); }

} // namespace

VOMObjectManager::VOMObjectManager(Framework::ZELIServiceAccess* access, const ObjectFactoryHandle& factory)
    : access_(access), factory_(factory) {}

VOMObjectManager::~VOMObjectManager() = default;

void VOMObjectManager::registerExtensionFactory(const ExtensionFactoryHandle& factory, const UnicodeString& name,
                                                const ZELUUIDSequence& ids) {
    // Keeps empty factories out of extensions_, so whoever gets one from a successful lookup can
    // call it without a check.
    if (!factory)
        refuse(__func__, "No factory was given");
    // Inserted at the front because the lookup takes the first match: if two factories claim the
    // same interface, the one registered later wins.
    extensions_.insert(extensions_.begin(), {factory, name, ids});
}

// One shared ID is enough to drop a whole registration. A factory filed for two interfaces is gone
// for both when just one of them is named, and older registrations for that ID go too, so none
// resurfaces.
void VOMObjectManager::removeExtensionFactory(const ZELUUIDSequence& ids) {
    for (const ZELUUID& id : ids)
        std::erase_if(extensions_, [&](const Extension& extension) { return contains(extension.ids, id); });
}

// The outputs are written only on a match; after a failure they hold what the caller passed in.
ZELResult_22_3 VOMObjectManager::getExtensionFactory(ZELUUID id, ExtensionFactoryHandle& factory, ZELUUIDSequence& ids,
                                                     UnicodeString& name) {
    for (const Extension& extension : extensions_) {
        if (contains(extension.ids, id)) {
            factory = extension.factory;
            ids = extension.ids;
            name = extension.name;
            return {};
        }
    }
    return ZELResult_22_3::failure(noExtensionFactoryCode, "No extension factory is registered for the interface");
}

ObjectFactoryHandle VOMObjectManager::getObjectFactory() { return factory_; }

void VOMObjectManager::setDebug(std::int64_t level) { debugLevel_ = level; }

std::int64_t VOMObjectManager::getDebug() { return debugLevel_; }

bool VOMObjectManager::getUseProxyCache() { return true; }

DynamicPersistentHandle VOMObjectManager::createExtendedCore(const UnicodeString& name, const ZELIService& parent,
                                                             VOMObjectTypeGroups group, bool shownInTree,
                                                             const UnicodeString& parentTypes,
                                                             const UnicodeString& className) {
    // The fourth field is the only difference from createDPO: true here, false there.
    return createChild(parent, {classNameOr(className), name, group, true, shownInTree, parentTypes});
}

DynamicPersistentHandle VOMObjectManager::createDPO(const UnicodeString& name, const ZELIService& parent,
                                                    VOMObjectTypeGroups group, bool shownInTree,
                                                    const UnicodeString& parentTypes, const UnicodeString& className) {
    return createChild(parent, {classNameOr(className), name, group, false, shownInTree, parentTypes});
}

DynamicPersistentHandle VOMObjectManager::openDPO(const UnicodeString& name, const ZELIService& parent,
                                                  const UnicodeString& className) {
    DynamicPersistentHandle child;
    // containerOf raises rather than return an empty handle, so the result can be dereferenced at
    // once.
    requireOk(containerOf("open", parent)->openChild(name, classNameOr(className), child));
    return child;
}

// An empty object is not looked up, so existing keeps its incoming content and the result reflects
// that. Pass in an empty handle to get a meaningful answer.
bool VOMObjectManager::quickwrapDPO(const DynamicPersistentHandle& object, ObjectHandle& existing) {
    if (!factory_)
        refuse("wrap", "The manager has no object factory");
    if (object)
        existing = ZELSmartPointer<IVOMProxyCacheInterface>(factory_)->findProxy(object);
    return static_cast<bool>(existing);
}

DynamicPersistentHandle VOMObjectManager::wrapDPO(const ZELIService& object, ObjectHandle& existing,
                                                  const UnicodeString& className) {
    DynamicPersistentHandle dynamic = getPFWDPO("wrap", object);
    // An object that already has a binding skips the class check. Otherwise its stored class must
    // equal className, or the manager's type name if className is empty.
    if (dynamic && !quickwrapDPO(dynamic, existing)) {
        UnicodeString storedClass;
        requireOk(dynamic->getClassName(storedClass));
        if (storedClass != classNameOr(className))
            refuse("wrap", "The object is a " + toUtf8(storedClass));
    }
    return dynamic;
}

DynamicPersistentHandle VOMObjectManager::wrapExtendedCore(const ZELIService& object, ObjectHandle& existing,
                                                           const UnicodeString& className) {
    DynamicPersistentHandle dynamic;
    // Goes from the given object to its derived dynamic object. With none, dynamic stays empty,
    // and wrapDPO returns an empty handle without a class check.
    if (const PersistentHandle persistent = getPFWPO("wrap", object))
        requireOk(persistent->getDerivedDPO(dynamic));
    return wrapDPO(dynamic, existing, className);
}

PersistentHandle VOMObjectManager::getPFWPO(const std::string& operation, const ZELIService& object) {
    auto persistent = tryNarrow<PersistenceFW::CAEData::IPersistentObjectInterface>(object);
    // Covers two outcomes: a persistent object is returned as it is, and an empty input gives an
    // empty handle. Past this point object is known to be set, which getImplName below relies on.
    if (persistent || !object)
        return persistent;
    const auto binding = tryNarrow<IVOMObjectInterface>(object);
    if (!binding)
        refuse(operation, object->getImplName() + " is not an object of a model");
    return binding->getDynObject();
}

// A core object passes getPFWPO but does not narrow to the dynamic interface, so it comes back
// empty and not as an error.
DynamicPersistentHandle VOMObjectManager::getPFWDPO(const std::string& operation, const ZELIService& object) {
    return tryNarrow<PersistenceFW::CAEData::IDynamicPersistentObjectInterface>(getPFWPO(operation, object));
}

DynamicPersistentHandle VOMObjectManager::createChild(const ZELIService& parent,
                                                      const PersistenceFW::CAEData::NewObject& child) {
    DynamicPersistentHandle created;
    requireOk(containerOf("create", parent)->createChild(child, created));
    return created;
}

ZELSmartPointer<IContainerInterface> VOMObjectManager::containerOf(const std::string& operation,
                                                                   const ZELIService& parent) {
    PersistentHandle core = getPFWPO(operation, parent);
    // Children hang on the core, so a dynamic parent is swapped for its core object; a parent that
    // already is a core stays. The handle passed here is persistent or empty, so this second
    // conversion cannot refuse it.
    if (const DynamicPersistentHandle dynamic = getPFWDPO(operation, core))
        requireOk(dynamic->getCoreObject(core));
    auto container = tryNarrow<IContainerInterface>(core);
    // An empty parent also ends here, since narrowing an empty handle gives an empty container;
    // the message tells the two cases apart.
    if (!container)
        refuse(operation, parent ? "The parent cannot have children" : "No parent was given");
    return container;
}

// Asks the derived class through the virtual getTypeName, so it must not be called from this
// base's constructor or destructor.
UnicodeString VOMObjectManager::classNameOr(const UnicodeString& className) {
    return className.isEmpty() ? getTypeName() : className;
}

// Builds messages such as "<type>::create - No parent was given".
void VOMObjectManager::refuse(const std::string& operation, const std::string& reason) {
    throwUserException(toUtf8(getTypeName()) + "::" + operation + " - " + reason);
}

} // namespace ZEL::VOM
