#pragma once

#include "framework/handles/ZELSmartPointer.h"
#include "framework/services/ZELServiceObject.h"

namespace ZEL::Tests {

class IProbe : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"Tests.IProbe", {1, 2}};

protected:
    ~IProbe() = default;
};

using ProbeHandle = ZELSmartPointer<IProbe>;

/// An object that shows its reference count and can be made to refuse every query.
class Counted final : public ZELServiceObject<IProbe> {
public:
    std::string getImplName() override { return "Tests:Counted"; }

    std::int32_t getInterface(const ZELUUID& id, void** out) override {
        return refusal != 0 ? refusal : ZELServiceObject::getInterface(id, out);
    }

    std::int32_t refusal = 0;
    ProbeHandle held;
    std::shared_ptr<int> life = std::make_shared<int>(); ///< Watch it with a weak pointer.
};

} // namespace ZEL::Tests
