/*
 * Brings the persistence names into `ZEL::VOM` and defines handles for interfaces that need not be
 * complete here.
 */
#pragma once

#include "framework/objectmodel/IContainer.h"

// Short names for the handles that the object model passes around.

namespace ZEL::VOM {

using PersistenceFW::CAEData::AttributeValue;
using PersistenceFW::CAEData::DynamicPersistentHandle;
using PersistenceFW::CAEData::IContainerInterface;
using PersistenceFW::CAEData::IGenericContainerInterface;
using PersistenceFW::CAEData::IPODynamicArray;
using PersistenceFW::CAEData::PersistentHandle;

// Declarations are enough to name the handle types. Code that calls through a handle must also
// include the header that defines the interface.
class IVOMModelInterface;
class IVOMObjectFactoryInterface;
class IVOMObjectInterface;
class IVOMObjectManagerInterface;

using ObjectHandle = ZELSmartPointer<IVOMObjectInterface>;
using ManagerHandle = ZELSmartPointer<IVOMObjectManagerInterface>;
using ObjectFactoryHandle = ZELSmartPointer<IVOMObjectFactoryInterface>;
using IVOMObjectSequence = ZELSequence<ObjectHandle>;

} // namespace ZEL::VOM
