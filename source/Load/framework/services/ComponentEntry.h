#pragma once

#include "framework/containers/ZELSequence.h"
#include "framework/services/ServiceInterfaces.h"

// The signatures of the three functions that every component exports.

namespace ZEL::Framework {

/// `ZEL_Comp_Init`: publishes the component's factories and returns 0.
using ComponentInit = int(ZELSmartPointer<ZELIServicePublisherInterface>& publisher);

/// `ZEL_Comp_Info`: the value of a key, empty if it is unknown. The key "?" lists keys.
using ComponentInfo = std::string(std::string key);

/// `ZEL_Get_ServiceVersionTable`: the versions of other services that the component asks for.
using ComponentVersionTable = void(ZELSequence<std::string>& table);

} // namespace ZEL::Framework
