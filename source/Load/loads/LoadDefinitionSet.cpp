#include "loads/LoadDefinitionSet.h"

#include "framework/errors/Errors.h"
#include "interfaces/TypeNames.h"
#include "loads/LoadTypes.h"
#include "loads/upgrades/LoadSetUpgrade.h"

namespace ZEL::VOM {

namespace {

constexpr std::array creatableTypes{
    TypeNames::forceMoment,     TypeNames::dynamicForceMoment,     TypeNames::enforcedDisplacement,
    TypeNames::enforcedMotion,  TypeNames::uniformDistributedLoad, TypeNames::dynamicUniformDistributedLoad,
    TypeNames::variablePressure};

} // namespace

LoadHandle LoadDefinitionSet::createLoadDefinition(const UnicodeString& typeName, const UnicodeString& name) {
    if (std::ranges::none_of(creatableTypes, [&](const char16_t* creatable) { return typeName == creatable; }))
        throwUserError(u"LoadDefinitionSet::createLoadDefinition(), unsupported Load type " + typeName);
    return getObjectFactory()->createTypedObject(typeName, name, container());
}

ZELSequence<LoadHandle> LoadDefinitionSet::getLoadDefinitions() {
    ZELSequence<LoadHandle> loads;
    for (const ObjectHandle& child : getChildren()) {
        if (LoadHandle load = tryNarrow<IVOMLoadInterface>(child))
            loads.append(std::move(load));
    }
    return loads;
}

void LoadDefinitionSet::addLoadDefinition(const LoadHandle& load) {
    if (!load)
        return;
    const LoadType added = getLoadTypeOf(load);
    const std::uint32_t current = getLoadType();
    if (current == LOAD_UNDEFINED) {
        storeLoadType(added);
    } else if (current != added) {
        throwUserError(u"LoadDefinitionSet::addLoadDefinition, Cannot add load type: " + loadTypeText(added) +
                       u" to LoadDefinitionSet with load type: " + loadTypeText(current));
    }
    if (!compareGUID(load->getParent()))
        moveInto(container(), load);
}

void LoadDefinitionSet::removeLoadDefinition(const LoadHandle& load) {
    if (load)
        throwIfFailed(container()->removeChild(load->getDynObject()));
}

void LoadDefinitionSet::clearAllLoadDefinitions() {
    const auto core = container();
    ZELSequence<DynamicPersistentHandle> children;
    throwIfFailed(core->findChildren({}, children));
    for (const DynamicPersistentHandle& child : children)
        throwIfFailed(core->removeChild(child));
}

void LoadDefinitionSet::setLoadType(std::uint32_t type) {
    const std::uint32_t current = getLoadType();
    if (type == current)
        return;
    if (current != LOAD_UNDEFINED)
        throwUserError(
            u"LoadDefinitionSet::setLoadType, LoadType can only be set when current load type is LOAD_UNDEFINED");
    storeLoadType(type);
}

void LoadDefinitionSet::clearsetLoadType() {
    if (!getLoadDefinitions().empty())
        throwUserError(
            u"LoadDefinitionSet::clearsetLoadType, LoadType can only be cleared when there are no loads set");
    loadType.clear(*this);
}

ZELResult_22_3 LoadDefinitionSet::objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                                const PersistentHandle& object, IVOMObjectSequence& newObjects) {
    const auto conversion = [this](const Upgrade& upgrade) { return upgradeLoadSet(upgrade, *this); };
    return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(conversion);
}

void LoadDefinitionSet::moveInto(const PersistentHandle& setCore, const LoadHandle& load) {
    const PersistentHandle loadCore = load->getCoreObject();
    if (!loadCore)
        throwUserError(u"LoadDefinitionSet, a load without a core object cannot join a set:", load->getName());
    throwIfFailed(loadCore->setParent(setCore, true));
}

ZELSmartPointer<IGenericContainerInterface> LoadDefinitionSet::container() {
    ZELSmartPointer<IGenericContainerInterface> core = getCoreObject();
    if (!core)
        throwUserError(u"LoadDefinitionSet, a set without a core object cannot hold loads:", getName());
    return core;
}

} // namespace ZEL::VOM
