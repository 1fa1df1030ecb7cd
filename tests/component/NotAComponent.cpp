// A library that loads but has none of the entry functions.

#include "framework/kernel/Export.h"

extern "C" ZEL_EXPORT int somethingElse() { return 0; }
