#include "generated/PellmarkCommon.h"

namespace ZEL::VOM::generated {
namespace {

/// Tells the framework whose table of service versions applies to a lookup.
std::string withServiceTable(const std::string& qualifier) {
    const std::string table = "ZEL_VOM_Pellmark_9_0_ServiceTable";
    return qualifier.empty() ? "#=" + table : qualifier + ",serviceTable=" + table;
}

} // namespace

ZELIService PellmarkCommon::getService(const std::string& name, ZELResult_22_3& result) {
    return KernelAccess::getService(name, result);
}

ZELIService PellmarkCommon::getService(const std::string& name, const std::string& qualifier, ZELResult_22_3& result) {
    return KernelAccess::getService(name, withServiceTable(qualifier), result);
}

ZELIService PellmarkCommon::getService(const std::string& name, const std::string& qualifier) {
    return KernelAccess::getService(name, withServiceTable(qualifier));
}

ZELIService PellmarkCommon::getZELIService() { return KernelAccess::getZELIService(); }

ZELSmartPointer<Framework::ZELIServiceProviderInterface> PellmarkCommon::getZELIServiceProvider() {
    return KernelAccess::getZELIServiceProvider();
}

ZELSmartPointer<Framework::ZELIServicePublisherInterface> PellmarkCommon::getZELIServicePublisher() {
    return KernelAccess::getZELIServicePublisher();
}

ZELSmartPointer<Framework::ZELIServiceFactoryInterface> PellmarkCommon::getZELIServiceFactory() {
    return KernelAccess::getZELIServiceFactory();
}

Framework::ZELIFactoryAccess* PellmarkCommon::getFactoryAccess() { return KernelAccess::getFactoryAccess(); }

void PellmarkCommon::addNewProvider(const ZELSmartPointer<Framework::ZELIServiceProviderInterface>& provider) {
    KernelAccess::addNewProvider(provider);
}

std::int32_t PellmarkCommon::compareReferenceCount(std::int32_t count) {
    return KernelAccess::compareReferenceCount(count);
}

ZELResult_22_3 PellmarkCommon::trackObject() { return KernelAccess::trackObject(); }

} // namespace ZEL::VOM::generated
