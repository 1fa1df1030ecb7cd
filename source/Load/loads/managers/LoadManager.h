#pragma once

#include "framework/objectmodel/VOMObjectManager.h"
#include "interfaces/TypeNames.h"
#include "interfaces/ZELIPellmarkServiceAccess.h"

namespace ZEL::VOM {

/// How the objects of a type are stored, and under which parents they can be created.
enum class Placement {
    InModel,            ///< Extends a core object; created in a model only, though it can join a set later.
    InModelOrContainer, ///< Extends a core object.
    TableAnywhere       ///< A plain dynamic object.
};

/// The constants of one manager.
struct ManagedType {
    const char16_t* typeName;
    ZELIPellmarkServiceAccess::ObjectCreator ZELIPellmarkServiceAccess::*creator;
    Placement placement;
    VOMObjectTypeGroups group = VOMObjectTypeGroups::Loads;
};

/// What every manager does without knowing the interface of its objects: finding them and building their bindings.
class LoadManager : public VOMObjectManager {
public:
    UnicodeString getTypeName() override { return typeName_; }

protected:
    /// A persistent object, and its binding if it has one already.
    struct Found {
        DynamicPersistentHandle object;
        ObjectHandle existing;
    };

    LoadManager(Framework::ZELIServiceAccess* access, const ObjectFactoryHandle& factory, const ManagedType& type)
        : VOMObjectManager(access, factory), type_(type), typeName_(type.typeName) {}

    Found findToCreate(const UnicodeString& name, const ZELIService& parent);
    Found findToOpen(const UnicodeString& name, const ZELIService& parent);
    Found findToWrap(const ZELIService& object);

    ZELIService newBinding(const DynamicPersistentHandle& object, ConstructOption option);
    void cache(const ObjectHandle& binding);

    /// The class that an object to wrap must have; empty for the manager's own.
    virtual UnicodeString classNameToWrap(const ZELIService& /*object*/) { return {}; }

    /// The class name of the object. Raises unless it is the manager's type name or `legacyName`.
    UnicodeString currentOrLegacyClassName(const DynamicPersistentHandle& object, const UnicodeString& legacyName);

    /// Raises if the object model yielded no object.
    DynamicPersistentHandle required(DynamicPersistentHandle object, const char* operation);

    [[noreturn]] void fail(const char* operation, const UnicodeString& reason);

private:
    const ManagedType& type_;
    const UnicodeString typeName_;
};

} // namespace ZEL::VOM
