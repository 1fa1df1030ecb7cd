#pragma once

#include "framework/kernel/ZELResult.h"
#include "framework/objectmodel/AttributeValue.h"
#include "framework/objectmodel/ObjectRecords.h"

namespace ZEL::PersistenceFW::CAEData {

class IDynamicPersistentObjectInterface;
using DynamicPersistentHandle = ZELSmartPointer<IDynamicPersistentObjectInterface>;

/// An object in the host's store. An extended object has two of these faces: its core, which has its place in the
/// tree, and the dynamic object with its attributes. Both are the same object.
class IPersistentObjectInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.PersistenceFW.CAEData.IPersistentObject",
                                                {0x2d675fc4c1bf39b5, 0xbacecd4e50221f47}};

    virtual ZELResult_22_3 getPersistentName(UnicodeString& name) = 0;
    virtual ZELResult_22_3 setPersistentName(const UnicodeString& name) = 0;

    /// The core of the parent, or an empty handle.
    virtual ZELResult_22_3 getParent(PersistentHandle& parent) = 0;

    /// Moves the object to the end of the parent's children, or else to their front. Refuses a cycle.
    virtual ZELResult_22_3 setParent(const PersistentHandle& parent, bool atEnd) = 0;

    /// A number that clients give the object; 0 until they do.
    virtual ZELResult_22_3 getPersistentId(std::uint32_t& id) = 0;
    virtual ZELResult_22_3 setPersistentId(std::uint32_t id) = 0;

    virtual ZELResult_22_3 getGUID(GUIDDATA& guid) = 0;
    virtual ZELResult_22_3 getDerivedDPO(DynamicPersistentHandle& object) = 0;

    /// False for an empty handle.
    virtual ZELResult_22_3 isSamePersistentObject(const PersistentHandle& other, bool& same) = 0;

protected:
    ~IPersistentObjectInterface() = default;
};

/// A stored object with named attributes and set flags. Arrays are copied in and out.
class IDynamicPersistentObjectInterface : public IPersistentObjectInterface {
public:
    using Base = IPersistentObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.PersistenceFW.CAEData.IDynamicPersistentObject",
                                                {0xf9d22aefe426393a, 0xa04fca312cf027fc}};

    virtual ZELResult_22_3 getClassName(UnicodeString& className) = 0;

    /// An empty handle for an object that extends no core.
    virtual ZELResult_22_3 getCoreObject(PersistentHandle& core) = 0;

    virtual ZELResult_22_3 getAttributeKeys(ZELSequence<UnicodeString>& keys) = 0;

    /// Reads as the type that `value` holds, or as any type if it holds nothing. An attribute that was never written
    /// leaves `value` as it is; one of another type is an error.
    virtual ZELResult_22_3 readAttribute(const UnicodeString& key, AttributeValue& value) = 0;
    virtual ZELResult_22_3 readInt64Attribute(const UnicodeString& key, std::int64_t& value) = 0;
    virtual ZELResult_22_3 readReferenceAttribute(const UnicodeString& key, PersistentHandle& target) = 0;
    virtual ZELResult_22_3 writeAttribute(const UnicodeString& key, const AttributeValue& value,
                                          ReferenceTracking tracking) = 0;

    /// Adds an element to an array of its type, which is started if there is none.
    virtual ZELResult_22_3 appendAttribute(const UnicodeString& key, const AttributeValue& element,
                                           ReferenceTracking tracking, std::uint32_t& position) = 0;
    virtual ZELResult_22_3 removeReferenceAt(const UnicodeString& key, std::uint64_t position,
                                             ReferenceTracking tracking) = 0;

    /// Takes every entry for `target` out of a reference array, and tells where they were.
    virtual ZELResult_22_3 removeReferences(const UnicodeString& key, const PersistentHandle& target,
                                            ZELSequence<std::uint32_t>& positions, bool& emptied) = 0;

    /// Empties the references to `target` that were registered under `index`.
    virtual ZELResult_22_3 forgetReferences(const PersistentHandle& target, std::uint64_t index) = 0;

    /// Everything that refers to this object, each once, oldest first. An empty class name means any.
    virtual ZELResult_22_3 getReferrers(const UnicodeString& className,
                                        ZELSequence<DynamicPersistentHandle>& referrers) = 0;

    virtual ZELResult_22_3 readSetFlag(std::uint8_t flag, bool& on) = 0;
    virtual ZELResult_22_3 writeSetFlag(std::uint8_t flag, bool on) = 0;
    virtual ZELResult_22_3 readAnnotations(Annotations& annotations) = 0;
    virtual ZELResult_22_3 writeAnnotations(const Annotations& annotations) = 0;

protected:
    ~IDynamicPersistentObjectInterface() = default;
};

/// Marks the persistent object of a coordinate system.
class ICoordSystemInterface : public IDynamicPersistentObjectInterface {
public:
    using Base = IDynamicPersistentObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.PersistenceFW.CAEData.ICoordSystem",
                                                {0x3b2c807e1ece3b81, 0x8a8c9bb3129f4078}};

protected:
    ~ICoordSystemInterface() = default;
};

} // namespace ZEL::PersistenceFW::CAEData
