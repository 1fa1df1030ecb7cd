#pragma once

#include "framework/objectmodel/IPersistentObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZEL::Host {

using PersistenceFW::CAEData::ReferenceTracking;

class StoredObject;

/// Who refers to one object. The attribute tables keep it exact, so no reference outlives its target.
class Referrers {
public:
    /// All references to the object in one attribute.
    struct Link {
        StoredObject* owner = nullptr;
        std::u16string key;
        std::size_t count = 0;
        std::optional<std::uint64_t> registeredIndex; ///< Set if the owner is to be told of a deletion.
    };

    void add(StoredObject& owner, std::u16string_view key, ReferenceTracking tracking);
    void remove(const StoredObject& owner, std::u16string_view key);

    /// A snapshot, by age of the owner.
    std::vector<Link> links() const;

    /// The same, of one owner.
    std::vector<Link> linksOf(const StoredObject& owner) const;

private:
    std::map<std::pair<std::uint64_t, std::u16string>, Link> links_;
};

} // namespace ZEL::Host
