#pragma once

#include "framework/objectmodel/VOMObject.h"

namespace ZEL::VOM {

/// The service access of every binding of this component. From slot 18 on it has two creators for each type; each
/// call gives a new binding with a new manager or object behind it.
///
/// It has no id, so there is no handle of it: `dynamic_cast` leads to it from any interface of a binding.
class ZELIPellmarkServiceAccess : public Framework::ZELIServiceAccess {
public:
    using Base = Framework::ZELIServiceAccess;
    using ManagerCreator = ZELIService(const ObjectFactoryHandle& factory);
    using ObjectCreator = ZELIService(const ManagerHandle& manager, const DynamicPersistentHandle& persistentObject,
                                      ConstructOption option);

    /// Only object bindings have a use for the context.
    virtual void setAggregationContext(std::string context) = 0;

    virtual ManagerCreator getEnforcedDisplacementManager = 0;
    virtual ObjectCreator getEnforcedDisplacement = 0;
    virtual ManagerCreator getEnforcedMotionManager = 0;
    virtual ObjectCreator getEnforcedMotion = 0;
    virtual ManagerCreator getForceMomentManager = 0;
    virtual ObjectCreator getForceMoment = 0;
    virtual ManagerCreator getGravityManager = 0;
    virtual ObjectCreator getGravity = 0;
    virtual ManagerCreator getScalarForceManager = 0;
    virtual ObjectCreator getScalarForce = 0;
    virtual ManagerCreator getScalarMomentManager = 0;
    virtual ObjectCreator getScalarMoment = 0;
    virtual ManagerCreator getUniformDistributedLoadManager = 0;
    virtual ObjectCreator getUniformDistributedLoad = 0;
    virtual ManagerCreator getVariablePressureManager = 0;
    virtual ObjectCreator getVariablePressure = 0;
    virtual ManagerCreator getDynamicConcentratedLoadManager = 0;
    virtual ObjectCreator getDynamicConcentratedLoad = 0;
    virtual ManagerCreator getDynamicForceMomentManager = 0;
    virtual ObjectCreator getDynamicForceMoment = 0;
    virtual ManagerCreator getDynamicLoadFrequencyDependenceManager = 0;
    virtual ObjectCreator getDynamicLoadFrequencyDependence = 0;
    virtual ManagerCreator getDynamicLoadTimeHistoryManager = 0;
    virtual ObjectCreator getDynamicLoadTimeHistory = 0;
    virtual ManagerCreator getDynamicUniformDistributedLoadManager = 0;
    virtual ObjectCreator getDynamicUniformDistributedLoad = 0;
    virtual ManagerCreator getLoadDefinitionSetManager = 0;
    virtual ObjectCreator getLoadDefinitionSet = 0;
    virtual ManagerCreator getBucklingEnforcedDisplacementManager = 0;
    virtual ObjectCreator getBucklingEnforcedDisplacement = 0;
    virtual ManagerCreator getBucklingForceMomentManager = 0;
    virtual ObjectCreator getBucklingForceMoment = 0;
    virtual ManagerCreator getBucklingUniformDistributedLoadManager = 0;
    virtual ObjectCreator getBucklingUniformDistributedLoad = 0;
    virtual ManagerCreator getDummyLoadManager = 0;
    virtual ObjectCreator getDummyLoad = 0;

protected:
    ~ZELIPellmarkServiceAccess() = default;
};

} // namespace ZEL::VOM
