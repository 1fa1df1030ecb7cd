/*
 * Extends a binding with interfaces made on demand: an extension created for one query is kept and
 * answers later queries for its listed ids.
 */
#include "framework/services/ZELServiceAggregates.h"

#include <algorithm>

namespace ZEL::Framework {

ZELServiceAggregates_22_3::~ZELServiceAggregates_22_3() = default;

std::int32_t ZELServiceAggregates_22_3::getInterface(const ZELUUID& id, void** out, const ZELIService& binding) {
    for (const Extension& extension : extensions_) {
        if (std::ranges::find(extension.ids, id) != extension.ids.end())
            return extension.service->getInterface(id, out);
    }

    // A failure is reported, while None with a good result just means that nothing supplies this
    // id. Neither is remembered, so the next query tries again.
    Extension made{{}, binding};
    AggregationType type = AggregationType::None;
    const ZELResult_22_3 result = getAggregatedInterface(id, context_, made.service, type, made.ids);
    if (!result.isOk())
        reportAggregationError(result);
    if (!result.isOk() || type == AggregationType::None)
        return QueryStatus::notImplemented;
    return extensions_.emplace_front(std::move(made)).service->getInterface(id, out);
}

void ZELServiceAggregates_22_3::setAggregationContext(std::string context) { context_ = std::move(context); }

} // namespace ZEL::Framework
