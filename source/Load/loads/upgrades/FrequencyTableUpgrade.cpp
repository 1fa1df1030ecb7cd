/*
 * Replaces a legacy frequency table with a new one in the same parent. The old object is wrapped,
 * a successor is created through `Replacement` and filled with the frequencies and amplitudes, and
 * then the old table is asked for its referrers of three load types, so that each can be switched
 * over. The new table is reported last, after the references have moved.
 */
#include "loads/upgrades/FrequencyTableUpgrade.h"

#include "interfaces/Loads.h"
#include "loads/DynamicLoadFrequencyDependence.h"
#include "loads/upgrades/ComponentOperations.h"
#include "loads/upgrades/Replacement.h"

namespace ZEL::VOM {
namespace {

constexpr std::uint32_t legacyTableVersion = 6040;

const Field<ArrayPtr1<double>> legacyFrequencies{u"Frequencies"};
const Field<ArrayPtr1<double>> legacyAmplitudes{u"RealComponents"};

/// Phase data is not carried over.
void copyAmplitudes(const FrequencyDependenceHandle& old, const FrequencyDependenceHandle& fresh) {
    // The arrays are read from the implementation by their legacy keys, while the units still come
    // through the interface. The unchecked cast relies on `old` having been narrowed to the table
    // interface by `wrapOldObject`.
    auto& legacy = implementationOf<DynamicLoadFrequencyDependence>(old);
    fresh->setLoadFrequencies(legacyFrequencies.read(legacy));
    fresh->setFrequencyUnits(old->getFrequencyUnits());
    fresh->setLoadAmplitudes(legacyAmplitudes.read(legacy));
    fresh->setLoadUnits(old->getLoadUnits());
}

/// Moves references from the old table to the new one. A reference whose set flag is off stays as it is.
struct Repointing {
    const FrequencyDependenceHandle& old;
    const FrequencyDependenceHandle& fresh;

    template <class Interface>
    void inEvery(const char16_t* typeName) const {
        for (const ObjectHandle& referrer : old->getReferencesToMe(typeName)) {
            // A referrer that is not an `Interface` gives an empty pointer and is skipped.
            if (const ZELSmartPointer<Interface> load = referrer)
                in(*load);
        }
    }

    void in(IVOMDynamicForceMomentLoadInterface& load) const {
        for (const ComponentOperations& component : componentOperations) {
            // One load can use the old table for several components, so each component is tested
            // on its own. The flag comes first, so the getter is not called for a component that
            // is off.
            if ((load.*component.checksetFreqData)() && old->compareGUID((load.*component.getFreqData)()))
                (load.*component.setFreqData)(fresh);
        }
    }

    void in(IVOMDynamicUniformDistributedLoadInterface& load) const {
        if (load.checksetFreqData() && old->compareGUID(load.getFreqData()))
            load.setFreqData(fresh);
    }

    void in(IVOMEnforcedMotionLoadInterface& load) const {
        if (!load.checksetFreqData())
            return;
        ZELSequence<FrequencyDependenceHandle> tables = load.getFreqData();
        // Matches are replaced at their own index, so length and order stay: {A, old, B, old}
        // becomes {A, fresh, B, fresh}.
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (old->compareGUID(tables[i]))
                tables.setElement(i, fresh);
        }
        load.setFreqData(tables);
    }
};

} // namespace

ZELResult_22_3 upgradeFrequencyTable(const Upgrade& upgrade) {
    if (!upgrade.persistentObject || upgrade.localVersion != legacyTableVersion)
        return {};
    const auto old = wrapOldObject<IVOMDynamicLoadFrequencyDependenceInterface>(upgrade);
    upgrade.traceObjectType(old);

    const Replacement replacement(upgrade, old);
    upgrade.trace(u", create new DynamicLoadFrequencyDependence2 object in parent of type ", replacement.parent());
    const FrequencyDependenceHandle fresh = replacement.create(TypeNames::dynamicLoadFrequencyDependence);
    if (fresh) {
        upgrade.trace(u", copy frequency and load amplitude data to upgraded DynamicLoadFrequencyDependence object");
        copyAmplitudes(old, fresh);
    }
    upgrade.trace(u", add upgraded DynamicLoadFrequencyDependence object to VOMCore map");
    // With no new table the references stay on the old one and the output is not touched.
    if (!fresh)
        return {};

    // Runs after the copy, so the loads are switched to a table that is already filled.
    const Repointing repoint{old, fresh};
    repoint.inEvery<IVOMDynamicForceMomentLoadInterface>(TypeNames::dynamicForceMoment);
    repoint.inEvery<IVOMDynamicUniformDistributedLoadInterface>(TypeNames::dynamicUniformDistributedLoad);
    repoint.inEvery<IVOMEnforcedMotionLoadInterface>(TypeNames::enforcedMotion);
    replacement.report(fresh);
    return {};
}

} // namespace ZEL::VOM
