#pragma once

#include "framework/services/InterfaceQuery.h"
#include "generated/PellmarkCommon.h"
#include "generated/ServiceInfo.h"
#include "generated/TypeProvider.h"

namespace ZEL::VOM::generated {

/// A binding with the given further bases. Each base has root operations of its own; here they become one set.
template <class... Bases>
class Tie : public PellmarkCommon, public Bases... {
public:
    void addReference() final { PellmarkCommon::addReference(); }
    void releaseReference(void** out) final { PellmarkCommon::releaseReference(out); }
    std::int64_t getInstanceID() final { return PellmarkCommon::getInstanceID(); }

protected:
    using PellmarkCommon::PellmarkCommon;

    /// Answers an interface query from the binding's own table: what every binding has, then `Own` and their bases.
    template <class... Own>
    bool offerFromTable(const ZELUUID& id, void** out) {
        return offerImplementation(primaryInterface()->getImplementation(), id, out) ||
               offerInterfaces<Framework::Scripting::ZELITypeProviderInterface, Framework::ZELIServiceInfoInterface,
                               Own...>(this, id, out);
    }
};

} // namespace ZEL::VOM::generated
