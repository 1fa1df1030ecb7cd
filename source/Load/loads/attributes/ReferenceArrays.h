#pragma once

#include "framework/errors/Errors.h"
#include "framework/objectmodel/VOMDynamicObject.h"

// Reference arrays as sequences of typed handles. Empty entries keep their places.

namespace ZEL::VOM {

template <class T>
PersistentHandle persistentObjectOf(const ZELSmartPointer<T>& object) {
    return object ? object->getDynObject() : PersistentHandle();
}

/// Raises if an entry is not a `T`.
template <class T>
void getReferenceSequenceAttribute(VOMDynamicObject& object, const UnicodeString& key,
                                   ZELSequence<ZELSmartPointer<T>>& items) {
    const IPODynamicArray entries = object.getPOInfDynamicArrayAttribute(key);
    items.clear();
    for (const PersistentHandle& entry : entries)
        items.append(object.wrapReference(key, entry));
}

template <class T>
void setReferenceSequenceAttribute(VOMDynamicObject& object, const UnicodeString& key,
                                   const ZELSequence<ZELSmartPointer<T>>& items, bool notify, std::uint64_t index) {
    std::vector<PersistentHandle> entries;
    entries.reserve(items.size());
    for (const ZELSmartPointer<T>& item : items)
        entries.push_back(persistentObjectOf(item));
    object.setPOInfDynamicArrayAttribute(key, IPODynamicArray(entries), notify, index);
}

inline std::uint32_t addReferenceToArrayAttribute(VOMDynamicObject& object, const UnicodeString& key,
                                                  const PersistentHandle& reference, bool notify, std::uint64_t index) {
    return object.addPOInfDynamicArrayAttribute(key, reference, notify, index);
}

/// Removes the first entry for `item`, and returns whether that emptied the array. An empty `item` does nothing.
template <class T>
bool removeReferenceFromArrayAttribute(VOMDynamicObject& object, const UnicodeString& key,
                                       const ZELSmartPointer<T>& item, bool& found, std::uint64_t& position,
                                       bool notify, std::uint64_t index) {
    if (!item)
        return false;
    const PersistentHandle wanted = item->getDynObject();
    const IPODynamicArray entries = object.getPOInfDynamicArrayAttribute(key);
    found = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        throwIfFailed(wanted->isSamePersistentObject(entries[i], found));
        if (found) {
            position = i;
            object.removePOInfDynamicArrayAttribute(key, position, notify, index);
            return entries.size() == 1;
        }
    }
    return false;
}

} // namespace ZEL::VOM
