#pragma once

#include "generated/ManagerSlots.h"
#include "generated/Tie.h"

namespace ZEL::VOM::generated {

/// The binding of a manager. `Managed` is the class of its objects, from which it takes its name.
template <class Manager, class Managed, class Interface = typename Manager::Interface>
class ManagerTie final : public Tie<TypeProvider, ManagerSlots<Manager, Interface>, ServiceInfo> {
public:
    ManagerTie(Framework::ZELIFactoryAccess* factoryAccess, const ObjectFactoryHandle& factory)
        : ManagerTie::Tie(factoryAccess, false) {
        this->createImplementation(this->primaryInterface(), factory);
    }

    ~ManagerTie() override { this->destroyImplementation(); }

    std::int32_t getInterface(const ZELUUID& id, void** out) override {
        return this->hasImplementation() && this->template offerFromTable<Interface>(id, out)
                   ? QueryStatus::found
                   : PellmarkCommon::getInterface(id, out);
    }

    std::string getImplName() override { return implNameOf(Managed::className) + "Manager"; }
    void* getImplementation() override { return &this->implementation(); }

    PELLMARK_FORWARD(create, 2)
    PELLMARK_FORWARD(wrap, 1)
    PELLMARK_FORWARD(open, 2)
};

} // namespace ZEL::VOM::generated
