#pragma once

#include "framework/objectmodel/ObjectModel.h"
#include "host/store/AttributeTable.h"
#include "host/store/ChildList.h"
#include "host/store/Facets.h"

#include <bitset>

namespace ZEL::Host {

/// One object of the store. The store holds it while it exists. Clients' handles can hold it longer: then it is an
/// empty shell, linked to nothing, whose operations fail.
class StoredObject final : public ZELDisposable {
public:
    /// The interface query that leads from a facet to its object.
    static constexpr ZELUUID queryId{0x7d03e58ac6b1349f, 0x86f4b12d09c7e53a};

    /// What few objects have, kept apart so that the others do not pay for it.
    struct Extras {
        Annotations annotations;
        std::string versionText;
        std::uint32_t versionNumber = 0;
    };

    StoredObject(ObjectStore& store, std::uint64_t id, std::shared_ptr<const UnicodeString> className,
                 const UnicodeString& name, bool extendsCore);

    /// The object behind a handle of either facet; null for any other handle.
    static StoredObject* behind(const ZELIService& handle);

    void addReference() { ++referenceCount_; }
    void releaseReference(void** out) { *out = --referenceCount_ == 0 ? static_cast<ZELDisposable*>(this) : nullptr; }

    DynamicPersistentHandle dynamicHandle() { return DynamicPersistentHandle(&dynamic_); }
    PersistentHandle persistentHandle() { return PersistentHandle(&dynamic_); }
    PersistentHandle coreHandle() { return PersistentHandle(extendsCore_ ? &core_ : nullptr); }

    bool exists() const { return store_ != nullptr; }
    ZELResult_22_3 goneFailure() const;
    ObjectStore& store() const { return *store_; }
    std::uint64_t id() const { return id_; }
    const UnicodeString& className() const { return *className_; }
    const UnicodeString& name() const { return name_; }
    void rename(const UnicodeString& name);

    /// An empty name matches every class.
    bool matchesClass(const UnicodeString& name) const { return name.isEmpty() || name == *className_; }

    StoredObject* parent() const { return parent_; }
    const ChildList& children() const;
    ZELResult_22_3 moveUnder(StoredObject& parent, bool atEnd);
    void leaveParent();

    Referrers& referrers();
    Extras& extras();

    /// Empties every reference to this object.
    void emptyReferencesToMe();

    /// Cuts every link to the store, to other objects and to the binding. `reason` must be a literal.
    void retire(const char* reason);

    AttributeTable attributes{*this};
    std::bitset<256> setFlags;
    std::uint32_t persistentId = 0;
    VOM::ObjectHandle binding; ///< This object's entry in the proxy cache.

private:
    DynamicFacet dynamic_{*this};
    CoreFacet core_{*this};
    std::atomic<std::int32_t> referenceCount_{0};
    bool extendsCore_;
    ObjectStore* store_;
    const char* goneReason_ = nullptr;
    std::uint64_t id_;
    std::shared_ptr<const UnicodeString> className_;
    UnicodeString name_;
    StoredObject* parent_ = nullptr;
    ChildList::Position position_;
    std::unique_ptr<ChildList> children_;
    std::unique_ptr<Referrers> referrers_;
    std::unique_ptr<Extras> extras_;
};

} // namespace ZEL::Host
