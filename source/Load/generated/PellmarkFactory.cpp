#include "generated/PellmarkFactory.h"

#include "generated/PellmarkTie.h"
#include "service/ComponentInfo.h"

#include <string_view>

namespace ZEL::VOM::generated {
namespace {

/// Identifies this service to the framework. It is public, and nothing is checked against it here.
constexpr const char* signature = "1f40fc92da241694750979ee6cf582f2d5d7d28e18335de05abc54d0560e0f5302860c652"
                                  "bf08d560252aa5e74210546f369fbbbce8c12cfc7957b2652fe9a755267768822ee624d48;";
static_assert(std::string_view(signature).size() == 147);

} // namespace

PellmarkFactory::PellmarkFactory(const ZELSmartPointer<Framework::ZELIServicePublisherInterface>& publisher)
    : ZELFactory_22_3(publisher, componentName, true, componentMajorVersion, componentMinorVersion, signature) {}

std::string PellmarkFactory::getImplName() { return implNameOf("PellmarkFactory"); }

ZELIPellmarkServiceAccess* PellmarkFactory::createService(Framework::ZELIFactoryAccess* access) {
    return new PellmarkTie(access);
}

std::string PellmarkFactory::getProperty(const std::string& key) {
    return key == "MajorVersion" || key == "MinorVersion" ? getComponentInfo(key) : std::string();
}

} // namespace ZEL::VOM::generated
