// Belongs to no program: the tests hand it to the compiler, which must refuse each misuse.

#include "interfaces/ZELIPellmarkServiceAccess.h"

using ZEL::VOM::ZELIPellmarkServiceAccess;

void reachServiceAccess([[maybe_unused]] const ZEL::ZELIService& binding) {
#if defined(MISUSE_Conversion)
    const ZEL::ZELSmartPointer<ZELIPellmarkServiceAccess> access = binding;
#elif defined(MISUSE_TryNarrow)
    ZEL::tryNarrow<ZELIPellmarkServiceAccess>(binding);
#endif
}
