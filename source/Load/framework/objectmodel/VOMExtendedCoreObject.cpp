#include "framework/objectmodel/VOMExtendedCoreObject.h"

namespace ZEL::VOM {

bool VOMExtendedCoreObject::isCoreObject() { return static_cast<bool>(storedCore()); }

PersistentHandle VOMExtendedCoreObject::getCoreObject() { return storedCore(); }

} // namespace ZEL::VOM
