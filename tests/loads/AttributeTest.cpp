// Each attribute against the store: a round trip alone would pass with a wrong key, type or flag.

#include "support/AttributeCheck.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

using AttributeTest = AttributeCheck;

// Runs the checks that are common to loads over the whole type table, so a type added to the table
// is covered without a new test. Attributes of a single load type are checked in the tests below.
TEST_F(AttributeTest, EveryLoad) {
    using I = IVOMLoadInterface;
    for (const TypeFacts& type : allTypes) {
        // A negative load type marks an entry that this test does not treat as a load. It is
        // skipped before anything is created.
        if (type.loadType < 0)
            continue;
        // The checks below are the same code for each type, so a failure message needs the class
        // name to show which type failed.
        SCOPED_TRACE(type.className);
        const LoadHandle load = create(type.typeName);
        EXPECT_EQ(load->getLoadType(), type.loadType);
        // The setter is expected to turn on flag 0 as well as write the value, and that extra
        // store line is listed by hand. No checkset or clearset is passed for the description,
        // hence expectValue and not expectAttribute.
        expectValue(load, "Description UnicodeString", &I::setDescription, &I::getDescription, {"writeSetFlag 0 on"});
        // The 0 belongs to the text of a silent reference and is not the flag, which is 5. A
        // notify reference differs: its text ends in the flag number itself.
        expectAttribute(load, "Variance reference silent 0", 5, &I::setVariance, &I::getVariance, &I::checksetVariance,
                        &I::clearsetVariance);

        // The uniform loads tie the coordinate system to their type, and have tests of their own.
        if (type.coordinateSystem >= 0 && !std::string_view(type.className).ends_with("UniformDistributedLoad")) {
            // The flag differs between load types, so the table supplies it twice, in the text and
            // as the number: a value of 1 gives "CoordinateSystem reference notify 1" and flag 1.
            // The suffix test above also excludes names that start with Buckling or Dynamic. A new
            // load of those kinds refuses setCoordinateSystem until it has a type, so the general
            // check does not suit them.
            expectAttribute(load, "CoordinateSystem reference notify " + std::to_string(type.coordinateSystem),
                            type.coordinateSystem, &I::setCoordinateSystem, &I::getCoordinateSystem,
                            &I::checksetCoordinateSystem, &I::clearsetCoordinateSystem);
        }
    }
}

// Two unrelated interface types are held to the same keys, value types and flags. A change to one
// of the loads alone makes its half of the test fail.
TEST_F(AttributeTest, ForceMomentTwins) {
    // The template parameter is deduced from the smart pointer and named I, so the member pointers
    // below resolve against whichever interface is passed in.
    const auto expectComponents = [&]<class I>(const ZELSmartPointer<I>& load) {
        expectAttribute(load, "ForceX FloatValue", 2, &I::setForceX, &I::getForceX, &I::checksetForceX,
                        &I::clearsetForceX);
        expectAttribute(load, "ForceY FloatValue", 3, &I::setForceY, &I::getForceY, &I::checksetForceY,
                        &I::clearsetForceY);
        expectAttribute(load, "ForceZ FloatValue", 4, &I::setForceZ, &I::getForceZ, &I::checksetForceZ,
                        &I::clearsetForceZ);
        // The moments continue at 6, not 5, because 5 is the flag that EveryLoad expects for the
        // variance.
        expectAttribute(load, "MomentX FloatValue", 6, &I::setMomentX, &I::getMomentX, &I::checksetMomentX,
                        &I::clearsetMomentX);
        expectAttribute(load, "MomentY FloatValue", 7, &I::setMomentY, &I::getMomentY, &I::checksetMomentY,
                        &I::clearsetMomentY);
        expectAttribute(load, "MomentZ FloatValue", 8, &I::setMomentZ, &I::getMomentZ, &I::checksetMomentZ,
                        &I::clearsetMomentZ);
    };
    expectComponents(ZELSmartPointer<IVOMForceMomentLoadInterface>(create(TypeNames::forceMoment)));
    expectComponents(ZELSmartPointer<IVOMBucklingForceMomentLoadInterface>(create(TypeNames::bucklingForceMoment)));
}

// Gravity, scalar force and scalar moment share one layout, a direction at flag 2 and a scale
// factor at flag 3. Only the keys tell them apart, so a key copied from a sibling would show up
// here.
TEST_F(AttributeTest, Gravity) {
    using I = IVOMGravityLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::gravity);
    // The direction is stored as one fixed array under one key and one flag, so its components
    // cannot be set or cleared separately in the store.
    expectAttribute(load, "GravityDirection FloatValue fixed array", 2, &I::setGravityDirection,
                    &I::getGravityDirection, &I::checksetGravityDirection, &I::clearsetGravityDirection);
    expectAttribute(load, "GravityScaleFactor FloatValue", 3, &I::setGravityScaleFactor, &I::getGravityScaleFactor,
                    &I::checksetGravityScaleFactor, &I::clearsetGravityScaleFactor);
}

TEST_F(AttributeTest, ScalarForce) {
    using I = IVOMScalarForceLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::scalarForce);
    expectAttribute(load, "ForceDirection FloatValue fixed array", 2, &I::setForceDirection, &I::getForceDirection,
                    &I::checksetForceDirection, &I::clearsetForceDirection);
    // The factor is a FloatValue, not a bare number as the Real64 ScaleFactor of a time history
    // is.
    expectAttribute(load, "ForceScaleFactor FloatValue", 3, &I::setForceScaleFactor, &I::getForceScaleFactor,
                    &I::checksetForceScaleFactor, &I::clearsetForceScaleFactor);
}

TEST_F(AttributeTest, ScalarMoment) {
    using I = IVOMScalarMomentLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::scalarMoment);
    expectAttribute(load, "MomentDirection FloatValue fixed array", 2, &I::setMomentDirection, &I::getMomentDirection,
                    &I::checksetMomentDirection, &I::clearsetMomentDirection);
    // Same flag as the scale factors of gravity and scalar force, but under its own key.
    expectAttribute(load, "MomentScaleFactor FloatValue", 3, &I::setMomentScaleFactor, &I::getMomentScaleFactor,
                    &I::checksetMomentScaleFactor, &I::clearsetMomentScaleFactor);
}

// Read this together with the buckling variant below: the accessors have the same names, but the
// stored keys and one element type differ.
TEST_F(AttributeTest, EnforcedDisplacement) {
    using I = IVOMEnforcedDisplacementLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::enforcedDisplacement);
    // The key is longer than the accessor name suggests, and the elements are Int64. Neither can
    // be inferred from setComponents.
    expectAttribute(load, "EnforcedDisplacementDOFComponents Int64 array", 3, &I::setComponents, &I::getComponents,
                    &I::checksetComponents, &I::clearsetComponents);
    expectAttribute(load, "EnforcedDisplacementValues FloatValue array", 4, &I::setDisplacementValues,
                    &I::getDisplacementValues, &I::checksetDisplacementValues, &I::clearsetDisplacementValues);
}

TEST_F(AttributeTest, BucklingEnforcedDisplacement) {
    using I = IVOMBucklingEnforcedDisplacementLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::bucklingEnforcedDisplacement);
    // Here the key is plain "Components" and the elements are Int32, against Int64 in the other
    // load. Sharing one implementation without these differences would change what is stored.
    expectAttribute(load, "Components Int32 array", 3, &I::setComponents, &I::getComponents, &I::checksetComponents,
                    &I::clearsetComponents);
    // The flag is 4 as in the other load, but the key lacks the "EnforcedDisplacement" prefix.
    expectAttribute(load, "DisplacementValues FloatValue array", 4, &I::setDisplacementValues,
                    &I::getDisplacementValues, &I::checksetDisplacementValues, &I::clearsetDisplacementValues);
}

TEST_F(AttributeTest, VariablePressure) {
    using I = IVOMVariablePressureInterface;
    const ZELSmartPointer<I> load = create(TypeNames::variablePressure);
    expectAttribute(load, "Magnitude FloatValue", 3, &I::setMagnitude, &I::getMagnitude, &I::checksetMagnitude,
                    &I::clearsetMagnitude);
    // An array of references is written under one key, and its text ends in its flag, 4, just as a
    // single notify reference does.
    expectAttribute(load, "Regions reference array notify 4", 4, &I::setRegions, &I::getRegions, &I::checksetRegions,
                    &I::clearsetRegions);
}

// The flags form runs in the order FX, FY, FZ, MX, MY, MZ: time data starts at 9, frequency data
// at 15 and source domains at 22. MY is at offset 4, which gives 13, 19 and 26. Keep the runs
// aligned when adding a component, since a swapped pair would still survive a plain round trip.
TEST_F(AttributeTest, DynamicForceMoment) {
    using I = IVOMDynamicForceMomentLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::dynamicForceMoment);
    expectAttribute(load, "TimeDataFX reference notify 9", 9, &I::setTimeDataFX, &I::getTimeDataFX,
                    &I::checksetTimeDataFX, &I::clearsetTimeDataFX);
    expectAttribute(load, "TimeDataFY reference notify 10", 10, &I::setTimeDataFY, &I::getTimeDataFY,
                    &I::checksetTimeDataFY, &I::clearsetTimeDataFY);
    expectAttribute(load, "TimeDataFZ reference notify 11", 11, &I::setTimeDataFZ, &I::getTimeDataFZ,
                    &I::checksetTimeDataFZ, &I::clearsetTimeDataFZ);
    expectAttribute(load, "TimeDataMX reference notify 12", 12, &I::setTimeDataMX, &I::getTimeDataMX,
                    &I::checksetTimeDataMX, &I::clearsetTimeDataMX);
    expectAttribute(load, "TimeDataMY reference notify 13", 13, &I::setTimeDataMY, &I::getTimeDataMY,
                    &I::checksetTimeDataMY, &I::clearsetTimeDataMY);
    expectAttribute(load, "TimeDataMZ reference notify 14", 14, &I::setTimeDataMZ, &I::getTimeDataMZ,
                    &I::checksetTimeDataMZ, &I::clearsetTimeDataMZ);
    // The frequency run follows the six time flags directly: 9 + 6 = 15.
    expectAttribute(load, "FreqDataFX reference notify 15", 15, &I::setFreqDataFX, &I::getFreqDataFX,
                    &I::checksetFreqDataFX, &I::clearsetFreqDataFX);
    expectAttribute(load, "FreqDataFY reference notify 16", 16, &I::setFreqDataFY, &I::getFreqDataFY,
                    &I::checksetFreqDataFY, &I::clearsetFreqDataFY);
    expectAttribute(load, "FreqDataFZ reference notify 17", 17, &I::setFreqDataFZ, &I::getFreqDataFZ,
                    &I::checksetFreqDataFZ, &I::clearsetFreqDataFZ);
    expectAttribute(load, "FreqDataMX reference notify 18", 18, &I::setFreqDataMX, &I::getFreqDataMX,
                    &I::checksetFreqDataMX, &I::clearsetFreqDataMX);
    expectAttribute(load, "FreqDataMY reference notify 19", 19, &I::setFreqDataMY, &I::getFreqDataMY,
                    &I::checksetFreqDataMY, &I::clearsetFreqDataMY);
    expectAttribute(load, "FreqDataMZ reference notify 20", 20, &I::setFreqDataMZ, &I::getFreqDataMZ,
                    &I::checksetFreqDataMZ, &I::clearsetFreqDataMZ);
    // One value for the whole load takes flag 21 and so separates the frequency run from the
    // source domains.
    expectAttribute(load, "LoadingApproach Int32", 21, &I::setLoadingApproach, &I::getLoadingApproach,
                    &I::checksetLoadingApproach, &I::clearsetLoadingApproach);
    // Each component has an Int32 of its own here, whereas EnforcedMotion keeps its source domains
    // in one array.
    expectAttribute(load, "SourceDomainFX Int32", 22, &I::setSourceDomainFX, &I::getSourceDomainFX,
                    &I::checksetSourceDomainFX, &I::clearsetSourceDomainFX);
    expectAttribute(load, "SourceDomainFY Int32", 23, &I::setSourceDomainFY, &I::getSourceDomainFY,
                    &I::checksetSourceDomainFY, &I::clearsetSourceDomainFY);
    expectAttribute(load, "SourceDomainFZ Int32", 24, &I::setSourceDomainFZ, &I::getSourceDomainFZ,
                    &I::checksetSourceDomainFZ, &I::clearsetSourceDomainFZ);
    expectAttribute(load, "SourceDomainMX Int32", 25, &I::setSourceDomainMX, &I::getSourceDomainMX,
                    &I::checksetSourceDomainMX, &I::clearsetSourceDomainMX);
    expectAttribute(load, "SourceDomainMY Int32", 26, &I::setSourceDomainMY, &I::getSourceDomainMY,
                    &I::checksetSourceDomainMY, &I::clearsetSourceDomainMY);
    expectAttribute(load, "SourceDomainMZ Int32", 27, &I::setSourceDomainMZ, &I::getSourceDomainMZ,
                    &I::checksetSourceDomainMZ, &I::clearsetSourceDomainMZ);
}

// No type is stored on the load first, so these four attributes have to work without one, unlike
// the coordinate system of the same load.
TEST_F(AttributeTest, DynamicUniformDistributedLoad) {
    using I = IVOMDynamicUniformDistributedLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::dynamicUniformDistributedLoad);
    // A single reference at flag 6. EnforcedMotion uses the same key and flag for an array of
    // references, so the two cannot share an accessor.
    expectAttribute(load, "TimeData reference notify 6", 6, &I::setTimeData, &I::getTimeData, &I::checksetTimeData,
                    &I::clearsetTimeData);
    expectAttribute(load, "FreqData reference notify 7", 7, &I::setFreqData, &I::getFreqData, &I::checksetFreqData,
                    &I::clearsetFreqData);
    expectAttribute(load, "LoadingApproach Int32", 8, &I::setLoadingApproach, &I::getLoadingApproach,
                    &I::checksetLoadingApproach, &I::clearsetLoadingApproach);
    expectAttribute(load, "SourceDomain Int32", 9, &I::setSourceDomain, &I::getSourceDomain, &I::checksetSourceDomain,
                    &I::clearsetSourceDomain);
}

// The flags leave out 4 and 5; EveryLoad expects the variance at 5.
TEST_F(AttributeTest, EnforcedMotion) {
    using I = IVOMEnforcedMotionLoadInterface;
    const ZELSmartPointer<I> load = create(TypeNames::enforcedMotion);
    expectAttribute(load, "MotionType Int32", 2, &I::setMotionType, &I::getMotionType, &I::checksetMotionType,
                    &I::clearsetMotionType);
    expectAttribute(load, "Components Int32 array", 3, &I::setComponents, &I::getComponents, &I::checksetComponents,
                    &I::clearsetComponents);
    // Time and frequency data are reference arrays in this load, and the text has to say "array"
    // for the check to tell them from single references.
    expectAttribute(load, "TimeData reference array notify 6", 6, &I::setTimeData, &I::getTimeData,
                    &I::checksetTimeData, &I::clearsetTimeData);
    expectAttribute(load, "FreqData reference array notify 7", 7, &I::setFreqData, &I::getFreqData,
                    &I::checksetFreqData, &I::clearsetFreqData);
    expectAttribute(load, "InitDisplacements FloatValue array", 8, &I::setInitDisplacements, &I::getInitDisplacements,
                    &I::checksetInitDisplacements, &I::clearsetInitDisplacements);
    expectAttribute(load, "InitVelocities FloatValue array", 9, &I::setInitVelocities, &I::getInitVelocities,
                    &I::checksetInitVelocities, &I::clearsetInitVelocities);
    expectAttribute(load, "LoadingApproach Int32", 10, &I::setLoadingApproach, &I::getLoadingApproach,
                    &I::checksetLoadingApproach, &I::clearsetLoadingApproach);
    // The key is plural and holds an Int32 array, in contrast to the single "SourceDomain" of the
    // dynamic uniform load.
    expectAttribute(load, "SourceDomains Int32 array", 11, &I::setSourceDomains, &I::getSourceDomains,
                    &I::checksetSourceDomains, &I::clearsetSourceDomains);
}

TEST_F(AttributeTest, LoadDefinitionSet) {
    using I = IVOMLoadDefinitionSetInterface;
    const ZELSmartPointer<I> set = create(TypeNames::loadDefinitionSet);
    // The index is unsigned and 64 bits wide in the store, so there is no negative value to stand
    // for "none active". Whether an index was set is told by flag 2.
    expectAttribute(set, "ActiveDefinitionIndex UInt64", 2, &I::setActiveDefinitionIndex, &I::getActiveDefinitionIndex,
                    &I::checksetActiveDefinitionIndex, &I::clearsetActiveDefinitionIndex);
}

// These values have no flags of their own, so expectValue gets just a setter and a getter. Whether
// a curve counts as set is recorded by the load that refers to the table, as the tests of the
// dynamic concentrated load show.
TEST_F(AttributeTest, DynamicLoadTimeHistory) {
    using I = IVOMDynamicLoadTimeHistoryInterface;
    const ZELSmartPointer<I> table = create(TypeNames::dynamicLoadTimeHistory);
    // The key and type must agree with the lines that the concentrated load expects when it fills
    // a time history: ScaleFactor, Times, Loads and TimeDelay.
    expectValue(table, "ScaleFactor Real64", &I::setScaleFactor, &I::getScaleFactor);
    expectValue(table, "Times Real64 array", &I::setTimes, &I::getTimes);
    expectValue(table, "Loads Real64 array", &I::setLoads, &I::getLoads);
    expectValue(table, "TimeDelay Real64", &I::setTimeDelay, &I::getTimeDelay);
    // The units are FloatValue, while the numbers they belong to are plain Real64.
    expectValue(table, "TimeUnits FloatValue", &I::setTimeUnits, &I::getTimeUnits);
    expectValue(table, "LoadUnits FloatValue", &I::setLoadUnits, &I::getLoadUnits);
}

// The table holds two separate curves, amplitude over frequency and phase over frequency. Each has
// its own frequency array, so their lengths can differ.
TEST_F(AttributeTest, DynamicLoadFrequencyDependence) {
    using I = IVOMDynamicLoadFrequencyDependenceInterface;
    const ZELSmartPointer<I> table = create(TypeNames::dynamicLoadFrequencyDependence);
    expectValue(table, "LoadFrequencies Real64 array", &I::setLoadFrequencies, &I::getLoadFrequencies);
    expectValue(table, "LoadAmplitudes Real64 array", &I::setLoadAmplitudes, &I::getLoadAmplitudes);
    // Easily confused with LoadFrequencies: a setter that wrote to the wrong one of the two keys
    // would pass a round trip.
    expectValue(table, "PhaseFrequencies Real64 array", &I::setPhaseFrequencies, &I::getPhaseFrequencies);
    expectValue(table, "PhaseValues Real64 array", &I::setPhaseValues, &I::getPhaseValues);
    // One frequency unit is stored for the table, next to separate units for load and phase.
    expectValue(table, "FrequencyUnits FloatValue", &I::setFrequencyUnits, &I::getFrequencyUnits);
    expectValue(table, "LoadUnits FloatValue", &I::setLoadUnits, &I::getLoadUnits);
    expectValue(table, "PhaseUnits FloatValue", &I::setPhaseUnits, &I::getPhaseUnits);
}

} // namespace
} // namespace ZEL::Tests
