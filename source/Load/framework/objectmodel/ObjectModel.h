#pragma once

// All interfaces of the object model. They refer to one another, so most code wants them together.

#include "framework/objectmodel/CoreInterfaces.h"
#include "framework/objectmodel/HostObjects.h"
#include "framework/objectmodel/IVOMObjectService.h"
