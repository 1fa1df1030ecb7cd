#pragma once

#include "framework/services/ZELIObjectCleanup.h"
#include "generated/Carrier.h"
#include "generated/Forward.h"
#include "generated/Tie.h"
#include "service/Pellmark.h"

namespace ZEL::VOM::generated {

/// The binding of the service.
class PellmarkTie final : public Tie<TypeProvider, Carrier<Pellmark, IVOMObjectServiceInterface>,
                                     Framework::ZELIObjectCleanupInterface, ServiceInfo> {
public:
    explicit PellmarkTie(Framework::ZELIFactoryAccess* factoryAccess) : Tie(factoryAccess, true) {
        createImplementation(primaryInterface());
        PellmarkCommon::trackObject(); // An untracked service works all the same.
    }

    ~PellmarkTie() override { destroyImplementation(); }

    std::int32_t getInterface(const ZELUUID& id, void** out) override {
        return hasImplementation() && offerFromTable<Interface, ZELIObjectCleanupInterface>(id, out)
                   ? QueryStatus::found
                   : PellmarkCommon::getInterface(id, out);
    }

    std::string getImplName() override { return implNameOf("Pellmark"); }
    void* getImplementation() override { return &implementation(); }

    PELLMARK_FORWARD(setFallbackFactory, 1)
    PELLMARK_FORWARD(getAdaptedTypes, 0)
    PELLMARK_FORWARD(getManager, 1)
    PELLMARK_FORWARD_VALUE(Debug)

    ZELResult_22_3 cleanup() override { return implementation().cleanup(); }
};

} // namespace ZEL::VOM::generated
