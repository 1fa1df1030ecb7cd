/*
 * Declares a table that describes a load over frequency by two curves, one of amplitudes and one
 * of phases, with units for each quantity. The methods write and read the stored fields directly,
 * without flags or checks between them. Tables stored by an earlier version go through
 * upgradeFrequencyTable.
 */
#pragma once

#include "loads/LoadTable.h"
#include "loads/upgrades/FrequencyTableUpgrade.h"

namespace ZEL::VOM {

class DynamicLoadFrequencyDependence final : public LoadTable {
    // Amplitudes and phases have frequency arrays of their own, so the two curves may be given at
    // different points and with different lengths.
    static inline const Field<ArrayPtr1<double>> loadFrequencies{u"LoadFrequencies"};
    static inline const Field<ArrayPtr1<double>> loadAmplitudes{u"LoadAmplitudes"};
    static inline const Field<ArrayPtr1<double>> phaseFrequencies{u"PhaseFrequencies"};
    static inline const Field<ArrayPtr1<double>> phaseValues{u"PhaseValues"};
    // One unit serves both frequency arrays, while amplitudes and phases have their own.
    static inline const Field<FloatValue> frequencyUnits{u"FrequencyUnits"};
    static inline const Field<FloatValue> loadUnits{u"LoadUnits"};
    static inline const Field<FloatValue> phaseUnits{u"PhaseUnits"};

public:
    static constexpr const char* className = "DynamicLoadFrequencyDependence";

    using LoadTable::LoadTable;

    // Lengths are not compared with the amplitudes here, so a caller must keep the two arrays
    // matching.
    void setLoadFrequencies(const ArrayPtr1<double>& values) { loadFrequencies.write(*this, values); }
    ArrayPtr1<double> getLoadFrequencies() { return loadFrequencies.read(*this); }
    void setLoadAmplitudes(const ArrayPtr1<double>& values) { loadAmplitudes.write(*this, values); }
    ArrayPtr1<double> getLoadAmplitudes() { return loadAmplitudes.read(*this); }
    void setPhaseFrequencies(const ArrayPtr1<double>& values) { phaseFrequencies.write(*this, values); }
    ArrayPtr1<double> getPhaseFrequencies() { return phaseFrequencies.read(*this); }
    void setPhaseValues(const ArrayPtr1<double>& values) { phaseValues.write(*this, values); }
    ArrayPtr1<double> getPhaseValues() { return phaseValues.read(*this); }
    void setFrequencyUnits(FloatValue value) { frequencyUnits.write(*this, value); }
    FloatValue getFrequencyUnits() { return frequencyUnits.read(*this); }
    void setLoadUnits(FloatValue value) { loadUnits.write(*this, value); }
    FloatValue getLoadUnits() { return loadUnits.read(*this); }
    void setPhaseUnits(FloatValue value) { phaseUnits.write(*this, value); }
    FloatValue getPhaseUnits() { return phaseUnits.read(*this); }

    // Hides the inherited version so that the upgrade runs with the function for this table.
    ZELResult_22_3 objectUpgrade(const std::string& versionIndex, std::uint32_t localVersion,
                                 const PersistentHandle& object, IVOMObjectSequence& newObjects) {
        return Upgrade{*this, className, versionIndex, localVersion, object, newObjects}.run(upgradeFrequencyTable);
    }
};

} // namespace ZEL::VOM
