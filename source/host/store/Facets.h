/*
 * Declares the two C++ objects through which clients' handles reach one StoredObject. The template
 * declares what both interfaces have in common, DynamicFacet adds attributes, references, flags
 * and annotations, and CoreFacet adds the work on children. StoredObject holds one of each as a
 * plain member and passes itself to them, so a facet has no state beyond that reference and no
 * lifetime of its own. A handle can outlast the object's place in the store, so operations have to
 * reckon with an object that no longer exists.
 */
#pragma once

#include "framework/objectmodel/Handles.h"

// The two faces that a stored object shows to its clients. They share its reference count.

namespace ZEL::Host {

using PersistenceFW::CAEData::ReferenceTracking;
using VOM::AttributeValue;
using VOM::DynamicPersistentHandle;
using VOM::PersistentHandle;

// A forward declaration has to do here: StoredObject.h includes this header and holds both facets
// by value, so it needs their full definitions first.
class StoredObject;

/// What both faces do alike.
template <class Interface>
class Facet : public Interface {
public:
    // Must do no more than bind the reference. StoredObject builds its facets before its store, id
    // and name are initialised, so reading them here would be undefined.
    explicit Facet(StoredObject& object) : object_(object) {}

    void addReference() override;
    // StoredObject keeps the count. Its method of the same name sets `out` to the whole object
    // when the count falls to zero, and to null before that.
    void releaseReference(void** out) override;
    // StoredObject::behind() sends StoredObject::queryId here and casts the answer straight to
    // StoredObject*. The pointer given for that id must therefore be the StoredObject itself, not
    // the facet.
    std::int32_t getInterface(const ZELUUID& id, void** out) override;
    std::string getImplName() override;
    std::int64_t getInstanceID() override;

    ZELResult_22_3 getPersistentName(UnicodeString& name) override;
    ZELResult_22_3 setPersistentName(const UnicodeString& name) override;
    ZELResult_22_3 getParent(PersistentHandle& parent) override;
    ZELResult_22_3 setParent(const PersistentHandle& parent, bool atEnd) override;
    ZELResult_22_3 getPersistentId(std::uint32_t& id) override;
    ZELResult_22_3 setPersistentId(std::uint32_t id) override;
    ZELResult_22_3 getGUID(GUIDDATA& guid) override;
    ZELResult_22_3 getDerivedDPO(DynamicPersistentHandle& object) override;
    ZELResult_22_3 isSamePersistentObject(const PersistentHandle& other, bool& same) override;

protected:
    // Protected, because a facet is a member of its StoredObject and goes with it; deleting one
    // through a Facet pointer must not compile.
    ~Facet() = default;

    // A plain reference, since an owning handle would make the object keep itself alive. It stays
    // valid after retire(), but store() must not be called then.
    StoredObject& object_;
};

// Both dynamicHandle() and persistentHandle() point to this face, so an object has it whether or
// not it can have children.
class DynamicFacet final : public Facet<PersistenceFW::CAEData::ICoordSystemInterface> {
public:
    using Facet::Facet;

    ZELResult_22_3 getClassName(UnicodeString& className) override;
    ZELResult_22_3 getCoreObject(PersistentHandle& core) override;
    ZELResult_22_3 getAttributeKeys(ZELSequence<UnicodeString>& keys) override;
    ZELResult_22_3 readAttribute(const UnicodeString& key, AttributeValue& value) override;
    ZELResult_22_3 readInt64Attribute(const UnicodeString& key, std::int64_t& value) override;
    ZELResult_22_3 readReferenceAttribute(const UnicodeString& key, PersistentHandle& target) override;
    ZELResult_22_3 writeAttribute(const UnicodeString& key, const AttributeValue& value,
                                  ReferenceTracking tracking) override;
    ZELResult_22_3 appendAttribute(const UnicodeString& key, const AttributeValue& element, ReferenceTracking tracking,
                                   std::uint32_t& position) override;
    ZELResult_22_3 removeReferenceAt(const UnicodeString& key, std::uint64_t position,
                                     ReferenceTracking tracking) override;
    ZELResult_22_3 removeReferences(const UnicodeString& key, const PersistentHandle& target,
                                    ZELSequence<std::uint32_t>& positions, bool& emptied) override;
    ZELResult_22_3 forgetReferences(const PersistentHandle& target, std::uint64_t index) override;
    ZELResult_22_3 getReferrers(const UnicodeString& className,
                                ZELSequence<DynamicPersistentHandle>& referrers) override;
    ZELResult_22_3 readSetFlag(std::uint8_t flag, bool& on) override;
    ZELResult_22_3 writeSetFlag(std::uint8_t flag, bool on) override;
    ZELResult_22_3 readAnnotations(Annotations& annotations) override;
    ZELResult_22_3 writeAnnotations(const Annotations& annotations) override;

private:
    // Private, so its definition can stay in the source file that implements this class.
    template <class T>
    ZELResult_22_3 readAs(const UnicodeString& key, T& value);
};

// Clients get this face from coreHandle(), which is empty unless the object was created with
// `extendsCore`. StoredObject::moveUnder() applies the same flag when it refuses a parent.
class CoreFacet final : public Facet<VOM::IGenericContainerInterface> {
public:
    using Facet::Facet;

    ZELResult_22_3 createChild(const PersistenceFW::CAEData::NewObject& description,
                               DynamicPersistentHandle& child) override;
    ZELResult_22_3 openChild(const UnicodeString& name, const UnicodeString& className,
                             DynamicPersistentHandle& child) override;
    ZELResult_22_3 removeChild(const DynamicPersistentHandle& child) override;
    ZELResult_22_3 findChildren(const PersistenceFW::CAEData::ChildQuery& query,
                                ZELSequence<DynamicPersistentHandle>& children) override;
    ZELResult_22_3 hasChildren(bool& any) override;
};

// Keeps including files from instantiating the members themselves. One source file must hold the
// matching explicit instantiations, or linking fails.
extern template class Facet<PersistenceFW::CAEData::ICoordSystemInterface>;
extern template class Facet<VOM::IGenericContainerInterface>;

} // namespace ZEL::Host
