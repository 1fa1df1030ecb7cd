#pragma once

#include "interfaces/IVOMUniformDistributedLoad.h"
#include "loads/DistributedLoad.h"
#include "loads/upgrades/DistributedFlagsUpgrade.h"

namespace ZEL::VOM {

inline constexpr LoadKind uniformDistributedLoadKind{"UniformDistributedLoad", LoadCategory::Static,
                                                     Distributed::coordinateSystemFlag};

class UniformDistributedLoad final : public DistributedLoad<uniformDistributedLoadKind, UniformDistributedLoadType> {
public:
    using DistributedLoad::DistributedLoad;

    void setPressure(FloatValue magnitude);
    void setType2(FloatValue magnitude, const CoordSystemHandle& system, const FloatValue3& direction);
    void setType3(FloatValue magnitude, const CoordSystemHandle& system, const FloatValue3& direction);
    bool checkset() { return Distributed::groupFlag.isOn(*this); }
    void clearset();
    FloatValue getMagnitude() { return Distributed::magnitude.read(*this); }

    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects) {
        return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(upgradeDistributedFlags);
    }
};

} // namespace ZEL::VOM
