#pragma once

#include "framework/objectmodel/VOMExtendedCoreObject.h"
#include "interfaces/IVOMLoadDefinitionSet.h"
#include "loads/attributes/Attribute.h"

namespace ZEL::VOM {

class LoadDefinitionSet final : public VOMExtendedCoreObject {
    static inline const Attribute<std::uint64_t> activeDefinitionIndex{u"ActiveDefinitionIndex", SetFlag{2}};
    static inline const Attribute<std::uint32_t> loadType{u"LoadType", SetFlag{3}};

public:
    static constexpr const char* className = "LoadDefinitionSet";

    LoadDefinitionSet(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
                      const DynamicPersistentHandle& persistentObject, ConstructOption option)
        : VOMExtendedCoreObject(access, manager, persistentObject, option, true) {}

    LoadHandle createLoadDefinition(const UnicodeString& typeName, const UnicodeString& name);
    ZELSequence<LoadHandle> getLoadDefinitions();
    void addLoadDefinition(const LoadHandle& load);
    void removeLoadDefinition(const LoadHandle& load);
    void clearAllLoadDefinitions();

    void setActiveDefinitionIndex(std::uint64_t index) { activeDefinitionIndex.set(*this, index); }
    std::uint64_t getActiveDefinitionIndex() { return activeDefinitionIndex.get(*this); }
    bool checksetActiveDefinitionIndex() { return activeDefinitionIndex.isSet(*this); }
    void clearsetActiveDefinitionIndex() { activeDefinitionIndex.clear(*this); }

    void setLoadType(std::uint32_t type);
    std::uint32_t getLoadType() { return loadType.get(*this); }
    bool checksetLoadType() { return loadType.isSet(*this); }
    void clearsetLoadType();

    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects);

    /// Sets the load type without any test.
    void storeLoadType(std::uint32_t type) { loadType.set(*this, type); }

    /// Makes a load the last child of the set that has this core.
    static void moveInto(const PersistentHandle& setCore, const LoadHandle& load);

private:
    ZELSmartPointer<IGenericContainerInterface> container();
};

} // namespace ZEL::VOM
