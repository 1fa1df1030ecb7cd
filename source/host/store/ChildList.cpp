#include "host/store/ChildList.h"

namespace ZEL::Host {

ChildList::Position ChildList::insert(StoredObject& child, const UnicodeString& name, bool atEnd) {
    const auto add = [&](List& list) { return list.insert(atEnd ? list.end() : list.begin(), &child); };
    return {add(inOrder_), add(byName_[name])};
}

void ChildList::erase(const Position& position, const UnicodeString& name) {
    inOrder_.erase(position.inOrder);
    eraseName(position.amongNamesakes, name);
}

void ChildList::rename(Position& position, const UnicodeString& oldName, const UnicodeString& newName) {
    if (oldName == newName)
        return;
    List& namesakes = byName_[newName];
    const auto entry = namesakes.insert(namesakes.end(), *position.inOrder);
    eraseName(position.amongNamesakes, oldName);
    position.amongNamesakes = entry;
}

const ChildList::List& ChildList::named(const UnicodeString& name) const {
    static const List none;
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : none;
}

void ChildList::eraseName(List::iterator entry, const UnicodeString& name) {
    const auto namesakes = byName_.find(name);
    namesakes->second.erase(entry);
    if (namesakes->second.empty())
        byName_.erase(namesakes);
}

} // namespace ZEL::Host
