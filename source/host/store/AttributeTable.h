#pragma once

#include "host/store/Referrers.h"
#include "host/store/StoredValue.h"

namespace ZEL::Host {

/// The attributes of one object, in the order of their first write. An operation that fails changes nothing.
/// `IDynamicPersistentObjectInterface` describes the operations.
class AttributeTable {
public:
    explicit AttributeTable(StoredObject& owner) : owner_(owner) {}

    ZELSequence<UnicodeString> keys() const;
    ZELResult_22_3 read(std::u16string_view key, AttributeValue& value);
    ZELResult_22_3 write(std::u16string_view key, const AttributeValue& value, ReferenceTracking tracking);
    ZELResult_22_3 append(std::u16string_view key, const AttributeValue& element, ReferenceTracking tracking,
                          std::uint32_t& position);
    ZELResult_22_3 removeReferenceAt(std::u16string_view key, std::uint64_t position);
    ZELResult_22_3 removeReferences(std::u16string_view key, const StoredObject* target,
                                    ZELSequence<std::uint32_t>& positions, bool& emptied);

    /// Empties the entries of one attribute that refer to `target`; an array keeps its length.
    void emptyReferences(std::u16string_view key, StoredObject& target);

    void clear();

private:
    struct Entry {
        std::u16string key;
        StoredValue value;
    };

    StoredValue* find(std::u16string_view key);
    void link(std::u16string_view key, std::span<StoredObject* const> targets, ReferenceTracking tracking);
    void unlink(std::u16string_view key, std::span<StoredObject* const> targets);

    template <class Element>
    ZELResult_22_3 appendElement(std::u16string_view key, Element element, std::uint32_t& position);

    StoredObject& owner_;
    std::vector<Entry> entries_; // An object has few attributes: scanning them beats hashing, in time and in space.
};

} // namespace ZEL::Host
