#pragma once

#include "framework/containers/ZELSequence.h"
#include "framework/handles/ZELIService.h"
#include "framework/kernel/ZELResult.h"

#include <forward_list>

namespace ZEL::Framework {

enum class AggregationType : std::int32_t {
    None,     ///< Nothing extends the object with that interface.
    Extension ///< A separate object answers it, and is kept for as long as the binding lives.
};

/// Lets a binding answer for interfaces that other objects, its extensions, implement.
class ZEL_KERNEL_API ZELServiceAggregates_22_3 : public ZELIServiceInterface {
public:
    ZELServiceAggregates_22_3() = default;
    virtual ~ZELServiceAggregates_22_3();

    /// Makes the extension for `id`. `service` brings the binding in and the extension out, with its `ids`.
    virtual ZELResult_22_3 getAggregatedInterface(const ZELUUID& id, const std::string& context, ZELIService& service,
                                                  AggregationType& type, ZELUUIDSequence& ids) = 0;

    virtual void reportAggregationError(const ZELResult_22_3& error) = 0;

    using ZELIServiceInterface::getInterface;

    /// Answers an interface query on `binding` from its extensions, making one if need be.
    std::int32_t getInterface(const ZELUUID& id, void** out, const ZELIService& binding);

    /// A text that is handed to whoever makes an extension.
    void setAggregationContext(std::string context);

private:
    struct Extension {
        ZELUUIDSequence ids;
        ZELIService service;
    };

    std::string context_;
    std::forward_list<Extension> extensions_;
};

} // namespace ZEL::Framework
