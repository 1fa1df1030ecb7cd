#pragma once

#include "loads/managers/LoadManager.h"

namespace ZEL::VOM {

/// The manager of one type: the operations of `ManagerInterface`, for the objects that its `wrap` returns.
template <const ManagedType& Type, class ManagerInterface>
class TypedManager : public LoadManager {
public:
    using Interface = ManagerInterface;
    using Handle = decltype(std::declval<Interface&>().wrap({}));

    TypedManager(Framework::ZELIServiceAccess* access, const ObjectFactoryHandle& factory)
        : LoadManager(access, factory, Type) {}

    UnicodeString getManagerInterfaceName() override { return Interface::interfaceId.text; }
    UnicodeString getObjectInterfaceName() override { return fromUtf8(Handle().getInterfaceName()); }

    Handle create(const UnicodeString& name, const ZELIService& parent) {
        return bind(findToCreate(name, parent), ConstructOption::Create);
    }

    Handle open(const UnicodeString& name, const ZELIService& parent) {
        return bind(findToOpen(name, parent), ConstructOption::Open);
    }

    Handle wrap(const ZELIService& object) { return bind(findToWrap(object), ConstructOption::Wrap); }

    ObjectHandle createObject(const UnicodeString& name, const ZELIService& parent) override {
        return create(name, parent);
    }

    ObjectHandle openObject(const UnicodeString& name, const ZELIService& parent) override {
        return open(name, parent);
    }

    ObjectHandle wrapObject(const ZELIService& object) override { return wrap(object); }

private:
    Handle bind(const Found& found, ConstructOption option) {
        if (found.existing)
            return found.existing;
        Handle binding = newBinding(found.object, option);
        cache(binding);
        return binding;
    }
};

} // namespace ZEL::VOM
