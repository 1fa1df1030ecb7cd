#pragma once

#include "framework/objectmodel/VOMObject.h"

#include <span>

namespace ZEL::Host {

/// One of the host's own object types.
struct HostType {
    const char16_t* typeName;
    const char* interfaceName;
    bool extendsCore;
    VOM::ObjectHandle (*bind)(const VOM::ManagerHandle& manager, const VOM::DynamicPersistentHandle& object,
                              VOM::ConstructOption option);
};

std::span<const HostType> hostTypes();

/// Offers the common operations on an object whose class no loaded component knows.
const HostType& unknownType();

// The attributes of the host's own objects.
inline constexpr const char16_t* systemIdKey = u"SystemId";

struct ColumnKeys {
    const char16_t* values;
    const char16_t* units;
    std::uint8_t unitsFlag;
};

inline constexpr ColumnKeys xColumn{u"XValues", u"XUnits", 0};
inline constexpr ColumnKeys yColumn{u"YValues", u"YUnits", 1};

} // namespace ZEL::Host
