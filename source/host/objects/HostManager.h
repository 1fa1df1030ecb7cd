#pragma once

#include "host/objects/HostTypes.h"

namespace ZEL::Host {

/// The manager of one of the host's own types.
VOM::ManagerHandle makeHostManager(const HostType& type, const VOM::ObjectFactoryHandle& factory);

} // namespace ZEL::Host
