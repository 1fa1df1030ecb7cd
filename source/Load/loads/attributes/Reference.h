#pragma once

#include "loads/attributes/SetFlag.h"

namespace ZEL::VOM {

/// Whether the object model reports to `updateReference` when the target of a reference goes. If so, the reference
/// index is the number of the set flag; if not, it is 0.
enum class Watch : bool { No, Yes };

/// A reference to an object with the interface `Target`, with its set flag.
template <class Target>
struct Reference {
    using Handle = ZELSmartPointer<Target>;

    Reference(const char16_t* name, SetFlag setFlag, Watch watch = Watch::Yes)
        : key(name), flag(setFlag), watched(watch == Watch::Yes), index(watched ? setFlag.number : 0) {}

    /// Stores the target and leaves the flag alone.
    void write(VOMDynamicObject& object, const Handle& target) const {
        object.setVOMInfAttribute(key, target, watched, index);
    }

    void set(VOMDynamicObject& object, const Handle& target) const {
        write(object, target);
        flag.turnOn(object);
    }

    /// Raises if the stored object is not a `Target`.
    Handle get(VOMDynamicObject& object) const { return object.getVOMInfAttribute(key); }
    bool isSet(VOMDynamicObject& object) const { return flag.isOn(object); }

    void clear(VOMDynamicObject& object) const {
        write(object, {});
        flag.turnOff(object);
    }

    /// Follows the object model's report that the target has come back (`present`) or is going.
    void update(VOMDynamicObject& object, const PersistentHandle& target, bool present) const {
        object.setPFWInfAttribute(key, present ? target : PersistentHandle(), false, index);
        flag.turn(object, present);
    }

    UnicodeString key;
    SetFlag flag;
    bool watched;
    std::uint64_t index;
};

} // namespace ZEL::VOM
