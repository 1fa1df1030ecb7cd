#include "loads/EnforcedMotion.h"

namespace ZEL::VOM {

void EnforcedMotion::setSourceDomains(const ZELSequence<std::int32_t>& domains) {
    sourceDomains.set(*this, ArrayPtr1<std::int32_t>(domains));
}

ZELSequence<std::int32_t> EnforcedMotion::getSourceDomains() {
    const ArrayPtr1<std::int32_t> domains = sourceDomains.get(*this);
    return ZELSequence(std::vector(domains.begin(), domains.end()));
}

void EnforcedMotion::updateReference(PersistentHandle target, std::uint64_t index, bool set) {
    if (index == coordinateSystem.index && !set) {
        // This kind alone empties the reference through the object accessor.
        setVOMInfAttribute(coordinateSystem.key, {}, false, index);
        coordinateSystem.flag.turnOff(*this);
        return;
    }
    ReferenceUpdate{*this, std::move(target), index, set}.applyTo(className, coordinateSystem, timeData, freqData);
}

} // namespace ZEL::VOM
