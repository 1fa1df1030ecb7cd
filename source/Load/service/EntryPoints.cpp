// The three functions that the library exports.

#include "framework/services/ComponentEntry.h"
#include "generated/PellmarkFactory.h"
#include "service/ComponentInfo.h"

extern "C" {

ZEL_EXPORT ZEL::Framework::ComponentInit ZEL_Comp_Init;
ZEL_EXPORT ZEL::Framework::ComponentInfo ZEL_Comp_Info;
ZEL_EXPORT ZEL::Framework::ComponentVersionTable ZEL_Get_ServiceVersionTable;

int ZEL_Comp_Init(ZEL::ZELSmartPointer<ZEL::Framework::ZELIServicePublisherInterface>& publisher) {
    new ZEL::VOM::generated::PellmarkFactory(publisher); // It publishes itself, and the framework destroys it.
    return 0;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): hosts pass the key by value
std::string ZEL_Comp_Info(std::string key) { return ZEL::VOM::getComponentInfo(key); }

void ZEL_Get_ServiceVersionTable(ZEL::ZELSequence<std::string>& table) { table.clear(); }

} // extern "C"
