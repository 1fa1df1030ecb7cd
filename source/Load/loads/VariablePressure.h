#pragma once

#include "loads/Load.h"
#include "loads/attributes/ReferenceList.h"
#include "loads/attributes/ReferenceUpdate.h"

namespace ZEL::VOM {

class VariablePressure final : public Load {
    static inline const Attribute<FloatValue> magnitude{u"Magnitude", SetFlag{3}};
    static inline const ReferenceList<IVOMDiscreteRegionInterface> regions{u"Regions", SetFlag{4}};

public:
    static constexpr const char* className = "VariablePressure";

    using Load::Load;

    std::int32_t getLoadType() const { return static_cast<std::int32_t>(LoadCategory::Static); }

    void setMagnitude(FloatValue value) { magnitude.set(*this, value); }
    FloatValue getMagnitude() { return magnitude.get(*this); }
    bool checksetMagnitude() { return magnitude.isSet(*this); }
    void clearsetMagnitude() { magnitude.clear(*this); }

    void setRegions(const ZELSequence<RegionHandle>& list) { regions.set(*this, list); }
    ZELSequence<RegionHandle> getRegions() { return regions.get(*this); }
    bool checksetRegions() { return regions.isSet(*this); }
    void clearsetRegions() { regions.clear(*this); }
    void addRegion(const RegionHandle& region) { regions.append(*this, region); }
    void removeRegion(const RegionHandle& region) { regions.removeFirst(*this, region); }

    void setCoordinateSystem(const CoordSystemHandle& /*system*/) { throwNotSupported(__func__); }
    CoordSystemHandle getCoordinateSystem() { throwNotSupported(__func__); }
    bool checksetCoordinateSystem() { throwNotSupported(__func__); }
    void clearsetCoordinateSystem() { throwNotSupported(__func__); }
    std::int64_t getCoordinateSystemId() { throwNotSupported(__func__); }

    void updateReference(PersistentHandle target, std::uint64_t index, bool set) {
        ReferenceUpdate{*this, std::move(target), index, set}.applyTo(className, regions);
    }

private:
    [[noreturn]] static void throwNotSupported(const char* operation) {
        throwUserError(fromUtf8(className) + u"::" + fromUtf8(operation) + u" method is not supported");
    }
};

} // namespace ZEL::VOM
