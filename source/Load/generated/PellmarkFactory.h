#pragma once

#include "framework/services/ZELFactory.h"
#include "interfaces/ZELIPellmarkServiceAccess.h"

namespace ZEL::VOM::generated {

class PellmarkFactory final : public Framework::ZELFactory_22_3 {
public:
    explicit PellmarkFactory(const ZELSmartPointer<Framework::ZELIServicePublisherInterface>& publisher);

    std::string getImplName() override;
    ZELIPellmarkServiceAccess* createService(Framework::ZELIFactoryAccess* access) override;
    std::string getProperty(const std::string& key) override;
};

} // namespace ZEL::VOM::generated
