#include "loads/LoadTypes.h"

#include "interfaces/Loads.h"
#include "loads/DistributedFields.h"

namespace ZEL::VOM {

namespace {

constexpr auto fixedTypes = std::to_array<std::pair<const char16_t*, LoadType>>({
    {TypeNames::dynamicForceMoment, LOAD_FORCE_MOMENT},
    {TypeNames::forceMoment, LOAD_FORCE_MOMENT},
    {TypeNames::scalarMoment, LOAD_FORCE_MOMENT},
    {TypeNames::scalarForce, LOAD_FORCE_MOMENT},
    {TypeNames::dynamicConcentratedLoad, LOAD_FORCE_MOMENT},
    {TypeNames::enforcedDisplacement, LOAD_ENFORCED_MOTION},
    {TypeNames::enforcedMotion, LOAD_ENFORCED_MOTION},
    {TypeNames::variablePressure, LOAD_VARIABLE_PRESSURE},
});

template <class Interface>
LoadType typeOfUniformLoad(const ZELSmartPointer<Interface>& load) {
    switch (static_cast<std::int64_t>(load->getType())) {
    case Distributed::pressure:
        return LOAD_UNIFORM_PRESSURE;
    case Distributed::type2:
    case Distributed::type3:
        return LOAD_FORCE_MOMENT;
    default:
        return LOAD_UNDEFINED;
    }
}

} // namespace

LoadType getLoadTypeOf(const LoadHandle& load) {
    if (!load)
        return LOAD_UNDEFINED;
    const UnicodeString typeName = load->getTypeName();
    if (typeName == TypeNames::uniformDistributedLoad)
        return typeOfUniformLoad<IVOMUniformDistributedLoadInterface>(load);
    if (typeName == TypeNames::dynamicUniformDistributedLoad)
        return typeOfUniformLoad<IVOMDynamicUniformDistributedLoadInterface>(load);
    for (const auto& [name, type] : fixedTypes) {
        if (typeName == name)
            return type;
    }
    return LOAD_UNDEFINED;
}

UnicodeString loadTypeText(std::uint32_t type) {
    switch (type) {
    case LOAD_FORCE_MOMENT:
        return u"LOAD_FORCE_MOMENT";
    case LOAD_ENFORCED_MOTION:
        return u"LOAD_ENFORCED_MOTION";
    case LOAD_UNIFORM_PRESSURE:
        return u"LOAD_UNIFORM_PRESSURE";
    default: // A variable pressure has no text of its own.
        return u"LOAD_UNDEFINED";
    }
}

} // namespace ZEL::VOM
