#pragma once

#include "framework/objectmodel/VOMObjectService.h"

namespace ZEL::VOM {

/// The component's one service: it contributes the load types to the object model.
class Pellmark final : public VOMObjectService {
public:
    /// Creates and registers all managers. Raises if the host has no object core.
    explicit Pellmark(Framework::ZELIServiceAccess* access);
};

} // namespace ZEL::VOM
