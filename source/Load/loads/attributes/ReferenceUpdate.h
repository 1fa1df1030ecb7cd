#pragma once

#include "framework/objectmodel/VOMDynamicObject.h"

namespace ZEL::VOM {

/// One call of `updateReference`.
struct ReferenceUpdate {
    VOMDynamicObject& object;
    PersistentHandle target;
    std::uint64_t index;
    bool present;

    /// Hands the update to whichever reference has its index, and raises if none has.
    /// Each argument is a `Reference`, a `ReferenceList` or an array of them.
    template <class... References>
    void applyTo(const char* className, const References&... references) const {
        if (!(offerTo(references) || ...))
            refuse(className);
    }

private:
    template <class Reference>
    bool offerTo(const Reference& reference) const {
        if (reference.index != index)
            return false;
        reference.update(object, target, present);
        return true;
    }

    template <class Reference, std::size_t Size>
    bool offerTo(const std::array<Reference, Size>& family) const {
        return std::ranges::any_of(family, [this](const Reference& reference) { return this->offerTo(reference); });
    }

    [[noreturn]] void refuse(const char* className) const;
};

} // namespace ZEL::VOM
