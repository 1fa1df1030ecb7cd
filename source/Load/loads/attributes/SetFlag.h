#pragma once

#include "framework/objectmodel/VOMDynamicObject.h"

namespace ZEL::VOM {

/// Tells whether a client has given an attribute, or a group of them, a value. The numbers are stored in models.
struct SetFlag {
    std::uint8_t number;

    bool isOn(VOMDynamicObject& object) const { return object.checkAttributeSetFlag(number); }
    void turnOn(VOMDynamicObject& object) const { object.setAttributeSetFlag(number); }
    void turnOff(VOMDynamicObject& object) const { object.clearAttributeSetFlag(number); }
    void turn(VOMDynamicObject& object, bool on) const { on ? turnOn(object) : turnOff(object); }
};

} // namespace ZEL::VOM
