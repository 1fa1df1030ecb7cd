#pragma once

#include "loads/attributes/ReferenceArrays.h"
#include "loads/attributes/SetFlag.h"

namespace ZEL::VOM {

/// A list of references to objects with the interface `Target`. The object model reports on its entries under the
/// number of its set flag. A removal that leaves no entry turns the flag off.
template <class Target>
struct ReferenceList {
    using Handle = ZELSmartPointer<Target>;
    using Handles = ZELSequence<Handle>;

    ReferenceList(const char16_t* name, SetFlag setFlag) : key(name), flag(setFlag), index(setFlag.number) {}

    void set(VOMDynamicObject& object, const Handles& targets) const {
        setReferenceSequenceAttribute(object, key, targets, true, index);
        flag.turnOn(object);
    }

    Handles get(VOMDynamicObject& object) const {
        Handles targets;
        getReferenceSequenceAttribute(object, key, targets);
        return targets;
    }

    bool isSet(VOMDynamicObject& object) const { return flag.isOn(object); }

    void clear(VOMDynamicObject& object) const {
        setReferenceSequenceAttribute(object, key, Handles(), true, index);
        flag.turnOff(object);
    }

    void append(VOMDynamicObject& object, const Handle& target) const {
        addReferenceToArrayAttribute(object, key, persistentObjectOf(target), true, index);
        flag.turnOn(object);
    }

    void removeFirst(VOMDynamicObject& object, const Handle& target) const {
        bool found = false;
        std::uint64_t position = 0;
        if (removeReferenceFromArrayAttribute(object, key, target, found, position, true, index))
            flag.turnOff(object);
    }

    /// Follows the object model's report that a target has come back (`present`) or is going.
    void update(VOMDynamicObject& object, const PersistentHandle& target, bool present) const {
        if (present) {
            addReferenceToArrayAttribute(object, key, target, false, index);
            flag.turnOn(object);
            return;
        }
        bool emptied = false;
        object.removePFWDynamicArrayReference(key, target, emptied, false);
        if (emptied)
            flag.turnOff(object);
    }

    UnicodeString key;
    SetFlag flag;
    std::uint64_t index;
};

} // namespace ZEL::VOM
