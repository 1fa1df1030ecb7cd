#pragma once

#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

inline constexpr LoadKind dummyLoadKind{"DummyLoad", LoadCategory::Other, SetFlag{1}};

class DummyLoad final : public OrientedLoad<dummyLoadKind> {
public:
    using OrientedLoad::OrientedLoad;

    // Unlike the other kinds, this one leaves references and upgrades to the object model.
    using VOMObject::objectUpgrade;
    using VOMObject::updateReference;
};

} // namespace ZEL::VOM
