#pragma once

#include "framework/kernel/ZELException.h"

namespace ZEL {

/// A user exception with one field of its own. `Self` is the final class, which names its `repositoryId`.
template <class Self, class Field>
class ComponentException : public ZELUserException_22 {
public:
    using ZELUserException_22::ZELUserException_22;

    ZELTypeCode_22_3 getTypeCode() const override { return getCachedTypeCode_22_3(Self::repositoryId, false); }
    [[noreturn]] void throwit(const std::string& where) override { throwCopy(static_cast<Self&>(*this), where); }
    ZELUserException_22* clone() const override { return newCopy(static_cast<const Self&>(*this)); }

    void copyData(const ZELException_22& source) override {
        ZELUserException_22::copyData(source);
        if (const auto* same = dynamic_cast<const ComponentException*>(&source))
            field_ = same->field_;
    }

protected:
    Field field_{};
};

} // namespace ZEL
