#pragma once

#include "framework/objectmodel/IPersistentObject.h"

namespace ZEL::PersistenceFW::CAEData {

/// What a container needs to make a child.
struct NewObject {
    UnicodeString className;
    UnicodeString name;
    VOMObjectTypeGroups group;
    bool extendsCore;
    bool shownInTree;
    UnicodeString parentTypes; ///< The types that the container may have, separated by commas; empty means any.
};

/// Which children to list. An empty criterion matches all.
struct ChildQuery {
    UnicodeString name;
    UnicodeString className;
    ZELSequence<UnicodeString> attributeKeys;
    ZELSequence<ZELAny_22_3> attributeValues;
};

/// The core of an object that can have children. Their names may repeat and may be empty.
class IContainerInterface : public IPersistentObjectInterface {
public:
    using Base = IPersistentObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.PersistenceFW.CAEData.IContainer",
                                                {0x34ad06b63d273ba1, 0x91734d3248f970c0}};

    virtual ZELResult_22_3 createChild(const NewObject& description, DynamicPersistentHandle& child) = 0;

    /// The first child that was given that name and is of that class; an error if there is none.
    virtual ZELResult_22_3 openChild(const UnicodeString& name, const UnicodeString& className,
                                     DynamicPersistentHandle& child) = 0;

protected:
    ~IContainerInterface() = default;
};

class IGenericContainerInterface : public IContainerInterface {
public:
    using Base = IContainerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.PersistenceFW.CAEData.IGenericContainer",
                                                {0x34ffceac0f353295, 0xb0dd02e19d680dd4}};

    /// The child lives on without a parent. Refuses what is not a child.
    virtual ZELResult_22_3 removeChild(const DynamicPersistentHandle& child) = 0;

    /// The matching children, in their order.
    virtual ZELResult_22_3 findChildren(const ChildQuery& query, ZELSequence<DynamicPersistentHandle>& children) = 0;

    /// Takes no longer for many children than for one.
    virtual ZELResult_22_3 hasChildren(bool& any) = 0;

protected:
    ~IGenericContainerInterface() = default;
};

} // namespace ZEL::PersistenceFW::CAEData
