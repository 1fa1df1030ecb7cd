#include "loads/managers/LoadManager.h"

#include "framework/errors/Errors.h"

namespace ZEL::VOM {
namespace {

const UnicodeString modelOnly = u"Simulation.Model";
const UnicodeString modelOrContainer = u"Simulation.Model,Simulation.GenericContainer";

} // namespace

LoadManager::Found LoadManager::findToCreate(const UnicodeString& name, const ZELIService& parent) {
    if (type_.placement == Placement::TableAnywhere)
        return {required(createDPO(name, parent, type_.group, false, {}, {}), "create"), {}};
    const UnicodeString& parentTypes = type_.placement == Placement::InModel ? modelOnly : modelOrContainer;
    return {required(createExtendedCore(name, parent, type_.group, true, parentTypes, {}), "create"), {}};
}

LoadManager::Found LoadManager::findToOpen(const UnicodeString& name, const ZELIService& parent) {
    Found found{required(openDPO(name, parent, {}), "open"), {}};
    quickwrapDPO(found.object, found.existing);
    return found;
}

LoadManager::Found LoadManager::findToWrap(const ZELIService& object) {
    const UnicodeString className = classNameToWrap(object);
    Found found;
    found.object =
        required(type_.placement == Placement::TableAnywhere ? wrapDPO(object, found.existing, className)
                                                             : wrapExtendedCore(object, found.existing, className),
                 "wrap");
    return found;
}

ZELIService LoadManager::newBinding(const DynamicPersistentHandle& object, ConstructOption option) {
    auto& access = dynamic_cast<ZELIPellmarkServiceAccess&>(*getServiceAccess());
    const ManagerHandle self = access.getZELIService();
    return (access.*type_.creator)(self, object, option);
}

void LoadManager::cache(const ObjectHandle& binding) {
    const ZELSmartPointer<IVOMProxyCacheInterface> proxies = getObjectFactory();
    if (!proxies)
        throwUserError(typeName_, u"has no object factory");
    proxies->addProxy(binding);
}

UnicodeString LoadManager::currentOrLegacyClassName(const DynamicPersistentHandle& object,
                                                    const UnicodeString& legacyName) {
    UnicodeString className;
    if (!object->getClassName(className).isOk())
        fail("wrap", u"Unable to get class name ");
    if (className != typeName_ && className != legacyName)
        fail("wrap", u"DPO has invalid class name " + className);
    return className;
}

DynamicPersistentHandle LoadManager::required(DynamicPersistentHandle object, const char* operation) {
    if (!object)
        fail(operation, u"The object model yielded no persistent object.");
    return object;
}

void LoadManager::fail(const char* operation, const UnicodeString& reason) {
    throwUserError(typeName_ + u"::" + fromUtf8(operation) + u" - " + reason);
}

} // namespace ZEL::VOM
