#pragma once

#include "framework/kernel/StringUtility.h"

#include <list>
#include <unordered_map>

namespace ZEL::Host {

class StoredObject;

/// The children of a container, in order and by name. Every operation takes constant time.
class ChildList {
public:
    using List = std::list<StoredObject*>;

    /// Where a child stands; the child keeps it.
    struct Position {
        List::iterator inOrder;
        List::iterator amongNamesakes;
    };

    Position insert(StoredObject& child, const UnicodeString& name, bool atEnd);
    void erase(const Position& position, const UnicodeString& name);
    void rename(Position& position, const UnicodeString& oldName, const UnicodeString& newName);

    const List& all() const { return inOrder_; }
    const List& named(const UnicodeString& name) const;

private:
    struct NameHash {
        std::size_t operator()(const UnicodeString& name) const { return static_cast<std::uint32_t>(name.hashCode()); }
    };

    void eraseName(List::iterator entry, const UnicodeString& name);

    List inOrder_;
    std::unordered_map<UnicodeString, List, NameHash> byName_;
};

} // namespace ZEL::Host
