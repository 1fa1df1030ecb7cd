#include "host/objects/HostManager.h"

#include "framework/objectmodel/VOMObjectManager.h"
#include "framework/services/ZELServiceObject.h"
#include "generated/ManagerSlots.h"

namespace ZEL::Host {
namespace {

using namespace VOM;

class HostManager final : public VOMObjectManager {
public:
    HostManager(IVOMObjectManagerInterface* binding, const HostType& type, const ObjectFactoryHandle& factory)
        : VOMObjectManager(nullptr, factory), binding_(binding), type_(type) {}

    UnicodeString getTypeName() override { return type_.typeName; }
    UnicodeString getManagerInterfaceName() override { return IVOMObjectManagerInterface::interfaceId.text; }
    UnicodeString getObjectInterfaceName() override { return type_.interfaceName; }

    ObjectHandle createObject(const UnicodeString& name, const ZELIService& parent) override {
        constexpr auto group = VOMObjectTypeGroups::None;
        return bind(type_.extendsCore ? createExtendedCore(name, parent, group, true, {}, {})
                                      : createDPO(name, parent, group, true, {}, {}),
                    ConstructOption::Create);
    }

    ObjectHandle wrapObject(const ZELIService& object) override {
        ObjectHandle existing;
        const DynamicPersistentHandle stored = wrapExtendedCore(object, existing, {});
        if (existing && existing->getTypeName() != type_.typeName)
            refuse("wrap", "The object is a " + toUtf8(existing->getTypeName()));
        return bind(stored, ConstructOption::Wrap);
    }

    ObjectHandle openObject(const UnicodeString& name, const ZELIService& parent) override {
        return bind(openDPO(name, parent, {}), ConstructOption::Open);
    }

private:
    ObjectHandle bind(const DynamicPersistentHandle& object, ConstructOption option) {
        ObjectHandle binding;
        if (!quickwrapDPO(object, binding)) {
            binding = type_.bind(ManagerHandle(binding_), object, option);
            ZELSmartPointer<IVOMProxyCacheInterface>(getObjectFactory())->addProxy(binding);
        }
        return binding;
    }

    IVOMObjectManagerInterface* binding_;
    const HostType& type_;
};

class HostManagerBinding final
    : public ZELServiceObject<generated::ManagerSlots<HostManager, IVOMObjectManagerInterface>> {
public:
    HostManagerBinding(const HostType& type, const ObjectFactoryHandle& factory) {
        createImplementation(this, type, factory);
    }

    std::string getImplName() override { return "ZEL.Host:Manager"; }
};

} // namespace

ManagerHandle makeHostManager(const HostType& type, const ObjectFactoryHandle& factory) {
    return ManagerHandle(new HostManagerBinding(type, factory));
}

} // namespace ZEL::Host
