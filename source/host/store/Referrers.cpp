/*
 * Counts the references to one object per owner id and attribute key, so that a deletion visits
 * each referring attribute once, however many entries it has.
 */
#include "host/store/Referrers.h"

#include "host/store/StoredObject.h"

namespace ZEL::Host {

void Referrers::add(StoredObject& owner, std::u16string_view key, ReferenceTracking tracking) {
    Link& link = links_[{owner.id(), std::u16string(key)}];
    if (link.count++ == 0) {
        link.owner = &owner;
        link.key = key;
    }
    if (tracking.notify)
        link.registeredIndex = tracking.index;
}

void Referrers::remove(const StoredObject& owner, std::u16string_view key) {
    const auto link = links_.find({owner.id(), std::u16string(key)});
    // The link must exist, as the search result is not checked. A count of 2 falls to 1 and stays;
    // 1 falls to 0 and takes the registered index along.
    if (--link->second.count == 0)
        links_.erase(link);
}

std::vector<Referrers::Link> Referrers::links() const {
    std::vector<Link> snapshot;
    snapshot.reserve(links_.size());
    for (const auto& entry : links_)
        snapshot.push_back(entry.second);
    return snapshot;
}

std::vector<Referrers::Link> Referrers::linksOf(const StoredObject& owner) const {
    std::vector<Link> snapshot;
    // The empty key sorts before other keys, so this lands on the owner's first link.
    for (auto at = links_.lower_bound({owner.id(), {}}); at != links_.end() && at->second.owner == &owner; ++at)
        snapshot.push_back(at->second);
    return snapshot;
}

} // namespace ZEL::Host
