#pragma once

#include "loads/Load.h"
#include "loads/attributes/ReferenceUpdate.h"
#include "loads/upgrades/CoordinateSystemUpgrade.h"

namespace ZEL::VOM {

/// What tells one load kind from another in the operations that they share.
struct LoadKind {
    const char* className;
    LoadCategory category;
    SetFlag coordinateSystemFlag;
};

/// A load with a coordinate system. A kind with further references or upgrades hides the last two operations.
template <const LoadKind& Kind>
class OrientedLoad : public Load {
public:
    static constexpr const char* className = Kind.className;

    using Load::Load;

    std::int32_t getLoadType() const { return static_cast<std::int32_t>(Kind.category); }

    void setCoordinateSystem(const CoordSystemHandle& system) { coordinateSystem.set(*this, system); }
    CoordSystemHandle getCoordinateSystem() { return coordinateSystem.get(*this); }
    bool checksetCoordinateSystem() { return coordinateSystem.isSet(*this); }
    void clearsetCoordinateSystem() { coordinateSystem.clear(*this); }

    std::int64_t getCoordinateSystemId() {
        const CoordSystemHandle system = getCoordinateSystem();
        return system ? system->getSystemId() : 0;
    }

    void updateReference(PersistentHandle target, std::uint64_t index, bool set) {
        ReferenceUpdate{*this, std::move(target), index, set}.applyTo(className, coordinateSystem);
    }

    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects) {
        return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(upgradeCoordinateSystem);
    }

protected:
    static inline const Reference<IVOMCoordSystemInterface> coordinateSystem{coordinateSystemKey,
                                                                             Kind.coordinateSystemFlag};
};

} // namespace ZEL::VOM
