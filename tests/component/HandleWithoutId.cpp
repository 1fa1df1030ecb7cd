// Compiled but never run: the build must accept the cast, and the tests see the compiler refuse each misuse.

#include "interfaces/ZELIPellmarkServiceAccess.h"

using ZEL::VOM::ZELIPellmarkServiceAccess;

void reachServiceAccess(const ZEL::ZELIService& binding) {
#if defined(MISUSE_Conversion)
    const ZEL::ZELSmartPointer<ZELIPellmarkServiceAccess> access = binding;
#elif defined(MISUSE_TryNarrow)
    ZEL::tryNarrow<ZELIPellmarkServiceAccess>(binding);
#else
    dynamic_cast<ZELIPellmarkServiceAccess&>(*binding.get()).setAggregationContext("x");
#endif
}
