#pragma once

#include "framework/services/ZELServiceAccess.h"
#include "interfaces/ZELIPellmarkServiceAccess.h"

#define PELLMARK_DECLARE_CREATORS(Type)                                                                                \
    ZELIService get##Type##Manager(const ObjectFactoryHandle& factory) override;                                       \
    ZELIService get##Type(const ManagerHandle& manager, const DynamicPersistentHandle& object, ConstructOption option) \
        override;

namespace ZEL::VOM::generated {

/// The base of every binding: the kernel's service access behind this component's own interface.
/// The creators of a type are defined beside its binding.
class PellmarkCommon : public ZELIPellmarkServiceAccess, public Framework::ZELServiceAccess_22_3 {
public:
    using KernelAccess = Framework::ZELServiceAccess_22_3;

    void addReference() override { KernelAccess::addReference(); }
    void releaseReference(void** out) override { KernelAccess::releaseReference(out); }
    std::int32_t getInterface(const ZELUUID& id, void** out) override { return KernelAccess::getInterface(id, out); }
    std::int64_t getInstanceID() override { return KernelAccess::getInstanceID(); }

    ZELIService getService(const std::string& name, ZELResult_22_3& result) override;
    ZELIService getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& result) override;
    ZELIService getService(const std::string& name, const std::string& qualifier) override;
    ZELIService getZELIService() override;
    ZELSmartPointer<Framework::ZELIServiceProviderInterface> getZELIServiceProvider() override;
    ZELSmartPointer<Framework::ZELIServicePublisherInterface> getZELIServicePublisher() override;
    ZELSmartPointer<Framework::ZELIServiceFactoryInterface> getZELIServiceFactory() override;
    Framework::ZELIFactoryAccess* getFactoryAccess() override;
    void addNewProvider(const ZELSmartPointer<Framework::ZELIServiceProviderInterface>& provider) override;
    std::int32_t compareReferenceCount(std::int32_t count) override;
    ZELResult_22_3 trackObject() override;
    void setAggregationContext(std::string /*context*/) override {}

    PELLMARK_DECLARE_CREATORS(EnforcedDisplacement)
    PELLMARK_DECLARE_CREATORS(EnforcedMotion)
    PELLMARK_DECLARE_CREATORS(ForceMoment)
    PELLMARK_DECLARE_CREATORS(Gravity)
    PELLMARK_DECLARE_CREATORS(ScalarForce)
    PELLMARK_DECLARE_CREATORS(ScalarMoment)
    PELLMARK_DECLARE_CREATORS(UniformDistributedLoad)
    PELLMARK_DECLARE_CREATORS(VariablePressure)
    PELLMARK_DECLARE_CREATORS(DynamicConcentratedLoad)
    PELLMARK_DECLARE_CREATORS(DynamicForceMoment)
    PELLMARK_DECLARE_CREATORS(DynamicLoadFrequencyDependence)
    PELLMARK_DECLARE_CREATORS(DynamicLoadTimeHistory)
    PELLMARK_DECLARE_CREATORS(DynamicUniformDistributedLoad)
    PELLMARK_DECLARE_CREATORS(LoadDefinitionSet)
    PELLMARK_DECLARE_CREATORS(BucklingEnforcedDisplacement)
    PELLMARK_DECLARE_CREATORS(BucklingForceMoment)
    PELLMARK_DECLARE_CREATORS(BucklingUniformDistributedLoad)
    PELLMARK_DECLARE_CREATORS(DummyLoad)

protected:
    PellmarkCommon(Framework::ZELIFactoryAccess* factoryAccess, bool isService)
        : KernelAccess(factoryAccess, isService) {}

    /// The binding's own address, as the interface by which its implementation and its maker know it.
    ZELIPellmarkServiceAccess* primaryInterface() const { return self_; }

private:
    template <class Tie, class... Arguments>
    ZELIService createBinding(const Arguments&... arguments) {
        PellmarkCommon* binding = new Tie(getFactoryAccess(), arguments...);
        return Framework::adoptBinding(binding->primaryInterface());
    }

    ZELIPellmarkServiceAccess* self_ = this;
};

} // namespace ZEL::VOM::generated
