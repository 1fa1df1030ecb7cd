#pragma once

#include "generated/ObjectSlots.h"
#include "generated/Tie.h"

namespace ZEL::VOM::generated {

/// The binding of an object, up to slot 128 of its client interface.
template <class Implementation, class Interface>
class ObjectTie : public Tie<Framework::ZELServiceAggregates_22_3, TypeProvider, ObjectSlots<Implementation, Interface>,
                             ServiceInfo> {
    using Aggregates = Framework::ZELServiceAggregates_22_3;

public:
    ObjectTie(Framework::ZELIFactoryAccess* factoryAccess, const ManagerHandle& manager,
              const DynamicPersistentHandle& persistentObject, ConstructOption option)
        : ObjectTie::Tie(factoryAccess, false) {
        this->createImplementation(this->primaryInterface(), manager, persistentObject, option);
    }

    ~ObjectTie() override { this->destroyImplementation(); }

    std::int32_t getInterface(const ZELUUID& id, void** out) override {
        if (!this->hasImplementation())
            return PellmarkCommon::getInterface(id, out);
        if (this->implementation().getInterface(id, out) == QueryStatus::found ||
            this->template offerFromTable<Interface>(id, out) ||
            PellmarkCommon::getInterface(id, out) == QueryStatus::found)
            return QueryStatus::found;
        return Aggregates::getInterface(id, out, this->getZELIService());
    }

    std::string getImplName() override { return implNameOf(Implementation::className); }
    void* getImplementation() override { return &this->implementation(); }
    void setAggregationContext(std::string context) override { Aggregates::setAggregationContext(std::move(context)); }

    ZELResult_22_3 getAggregatedInterface(const ZELUUID& id, const std::string& context, ZELIService& service,
                                          Framework::AggregationType& type, ZELUUIDSequence& ids) override {
        return this->implementation().getAggregatedInterface(id, context, service, type, ids);
    }

    void reportAggregationError(const ZELResult_22_3& error) override {
        this->implementation().reportAggregationError(error);
    }
};

} // namespace ZEL::VOM::generated
