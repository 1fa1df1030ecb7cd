#include "host/objects/HostTypes.h"

#include "framework/objectmodel/VOMExtendedCoreObject.h"
#include "framework/services/ZELServiceObject.h"
#include "generated/ObjectSlots.h"
#include "host/TypeNames.h"

namespace ZEL::Host {
namespace {

using namespace VOM;

/// The host's objects belong to no service, so they have no service access.
template <class Interface>
class HostObject : public ZELServiceObject<generated::ObjectSlots<VOMExtendedCoreObject, Interface>> {
public:
    HostObject(const ManagerHandle& manager, const DynamicPersistentHandle& object, ConstructOption option) {
        this->createImplementation(nullptr, manager, object, option, true);
    }

    std::string getImplName() override { return std::string("ZEL.Host:") + Interface::interfaceId.text; }
};

class CoordinateSystem final : public HostObject<IVOMCoordSystemInterface> {
public:
    using HostObject::HostObject;

    std::int64_t getSystemId() override { return implementation().getInt64Attribute(systemIdKey); }
};

class RealRealTable final : public HostObject<IVOMRealRealTableInterface> {
public:
    using HostObject::HostObject;

    FloatValue getXUnits() override { return implementation().getFloatValueAttribute(xColumn.units); }
    FloatValue getYUnits() override { return implementation().getFloatValueAttribute(yColumn.units); }
    bool checksetXUnits() override { return implementation().checkAttributeSetFlag(xColumn.unitsFlag); }
    bool checksetYUnits() override { return implementation().checkAttributeSetFlag(yColumn.unitsFlag); }
    ArrayPtr1<double> getXValues() override { return implementation().getReal64DynamicArrayAttribute(xColumn.values); }
    ArrayPtr1<double> getYValues() override { return implementation().getReal64DynamicArrayAttribute(yColumn.values); }
};

template <class Binding>
constexpr HostType describe(const char16_t* typeName, bool extendsCore) {
    return {typeName, Binding::interfaceId.text, extendsCore,
            [](const ManagerHandle& manager, const DynamicPersistentHandle& object, ConstructOption option) {
                return ObjectHandle(new Binding(manager, object, option));
            }};
}

} // namespace

std::span<const HostType> hostTypes() {
    static constexpr std::array types{describe<HostObject<IVOMModelInterface>>(modelTypeName, true),
                                      describe<CoordinateSystem>(coordinateSystemTypeName, false),
                                      describe<HostObject<IVOMDiscreteRegionInterface>>(regionTypeName, false),
                                      describe<RealRealTable>(realRealTableTypeName, false)};
    return types;
}

const HostType& unknownType() {
    static constexpr HostType type = describe<HostObject<IVOMDynamicObjectInterface>>(u"Simulation.Object", false);
    return type;
}

} // namespace ZEL::Host
