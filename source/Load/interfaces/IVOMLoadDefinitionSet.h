#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

enum LoadType : std::uint32_t {
    LOAD_UNDEFINED = 0,
    LOAD_FORCE_MOMENT = 1,
    LOAD_ENFORCED_MOTION = 2,
    LOAD_UNIFORM_PRESSURE = 3,
    LOAD_VARIABLE_PRESSURE = 4,
};

/// A group of loads of one `LoadType`. They are its children; the set itself is not a load.
class IVOMLoadDefinitionSetInterface : public IVOMExtendedCoreObjectInterface {
public:
    using Base = IVOMExtendedCoreObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMLoadDefinitionSet",
                                                {0x00bd2aaa25aa3832, 0x9a7e2f97ec0afacc}};

    /// Creates a load in the set, without testing or changing the load type. Only force-moment, uniform, enforced
    /// displacement, enforced motion and variable pressure loads can be created, and none for buckling.
    virtual LoadHandle createLoadDefinition(const UnicodeString& typeName, const UnicodeString& name) = 0;
    virtual ZELSequence<LoadHandle> getLoadDefinitions() = 0;

    /// Moves a load into the set. A set without a load type takes that of the load; otherwise they must agree.
    /// If the host refuses the move, a load type just taken stays; in an empty set `clearsetLoadType` removes it.
    virtual void addLoadDefinition(const LoadHandle& load) = 0;

    /// What is removed is left without a parent. The load type stays.
    virtual void removeLoadDefinition(const LoadHandle& load) = 0;
    virtual void clearAllLoadDefinitions() = 0;

    /// Kept for clients; the set neither checks nor uses it.
    virtual void setActiveDefinitionIndex(std::uint64_t index) = 0;
    virtual std::uint64_t getActiveDefinitionIndex() = 0;
    virtual bool checksetActiveDefinitionIndex() = 0;
    virtual void clearsetActiveDefinitionIndex() = 0;

    /// A `LoadType`. It can be set only while it is undefined, and cleared only while the set has no loads.
    virtual void setLoadType(std::uint32_t loadType) = 0;
    virtual std::uint32_t getLoadType() = 0;
    virtual bool checksetLoadType() = 0;
    virtual void clearsetLoadType() = 0;

protected:
    ~IVOMLoadDefinitionSetInterface() = default;
};

class IVOMLoadDefinitionSetManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMLoadDefinitionSetManager",
                                                {0xceb7d33fb43e3834, 0x9ddfaadc72a26b41}};

    virtual ZELSmartPointer<IVOMLoadDefinitionSetInterface> create(const UnicodeString& name,
                                                                   const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMLoadDefinitionSetInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMLoadDefinitionSetInterface> open(const UnicodeString& name,
                                                                 const ZELIService& parent) = 0;

protected:
    ~IVOMLoadDefinitionSetManagerInterface() = default;
};

} // namespace ZEL::VOM
