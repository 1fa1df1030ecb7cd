/*
 * Hands out instance numbers, starting at 1, from one atomic counter.
 */
#include "framework/kernel/ZELIServiceInterface.h"

#include <atomic>

namespace ZEL {

ZELDisposable::~ZELDisposable() = default;

std::int64_t newInstanceID() {
    static std::atomic<std::int64_t> last{0};
    return ++last;
}

} // namespace ZEL
