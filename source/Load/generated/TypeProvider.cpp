/*
 * Fills a sequence with type codes in a fixed order for the scripting layer. The order is kept as
 * a table of runs, each pairing a getter for a type code with the number of neighbouring places it
 * fills. The total is summed from that table and checked while compiling. At run time getTypes
 * sizes the sequence by it and then walks the runs in order.
 */
#include "generated/TypeProvider.h"

#include "framework/services/ZELIObjectCleanup.h"
#include "interfaces/Loads.h"

namespace ZEL::VOM::generated {
namespace {

/// Twelve types have places in the list though the component uses them nowhere else.
template <std::uint64_t Number>
ZELTypeCode_22_3 unnamedType() {
    // The number is added to the first half of the id while the second half stays fixed, so 1
    // gives 0x70e1a9c45b2d3001 and 12 gives 0x70e1a9c45b2d300c.
    return typeCodeOfId<0x70e1a9c45b2d3000 + Number, 0x9d47f0b8e3c615a2>();
}

// One type code repeated over neighbouring places. The first 40 entries have length 1 and fill
// positions 0 to 39, so the run of 15 after them covers 40 to 54 and the run of 3 after that
// starts at 55.
struct Run {
    // A pointer to the getter rather than the code itself: the table can then be constexpr, and
    // the codes are fetched only when getTypes runs.
    ZELTypeCode_22_3 (*typeCode)();
    // The default lets an entry that fills a single place name only its getter.
    std::size_t length = 1;
};

// The scripting layer goes by position, so neither the order nor the lengths may change.
constexpr auto runs = std::to_array<Run>({
    {typeCodeOf<IVOMBucklingEnforcedDisplacementLoadInterface>},
    {typeCodeOf<IVOMBucklingEnforcedDisplacementLoadManagerInterface>},
    {typeCodeOf<IVOMBucklingForceMomentLoadInterface>},
    {typeCodeOf<IVOMBucklingForceMomentLoadManagerInterface>},
    {typeCodeOf<IVOMBucklingUniformDistributedLoadInterface>},
    {typeCodeOf<IVOMBucklingUniformDistributedLoadManagerInterface>},
    {typeCodeOf<IVOMDummyLoadInterface>},
    {typeCodeOf<IVOMDummyLoadManagerInterface>},
    {typeCodeOf<IVOMDynamicConcentratedLoadInterface>},
    {typeCodeOf<IVOMDynamicConcentratedLoadManagerInterface>},
    {typeCodeOf<IVOMDynamicForceMomentLoadInterface>},
    {typeCodeOf<IVOMDynamicForceMomentLoadManagerInterface>},
    {typeCodeOf<IVOMDynamicLoadFrequencyDependenceInterface>},
    {typeCodeOf<IVOMDynamicLoadFrequencyDependenceManagerInterface>},
    {typeCodeOf<IVOMDynamicLoadTimeHistoryInterface>},
    {typeCodeOf<IVOMDynamicLoadTimeHistoryManagerInterface>},
    {typeCodeOf<IVOMDynamicUniformDistributedLoadInterface>},
    {typeCodeOf<IVOMDynamicUniformDistributedLoadManagerInterface>},
    {typeCodeOf<IVOMEnforcedDisplacementLoadInterface>},
    {typeCodeOf<IVOMEnforcedDisplacementLoadManagerInterface>},
    {typeCodeOf<IVOMEnforcedMotionLoadInterface>},
    {typeCodeOf<IVOMEnforcedMotionLoadManagerInterface>},
    {typeCodeOf<IVOMForceMomentLoadInterface>},
    {typeCodeOf<IVOMForceMomentLoadManagerInterface>},
    {typeCodeOf<IVOMGravityLoadInterface>},
    {typeCodeOf<IVOMGravityLoadManagerInterface>},
    {typeCodeOf<IVOMLoadDefinitionSetInterface>},
    {typeCodeOf<IVOMLoadDefinitionSetManagerInterface>},
    {typeCodeOf<IVOMObjectServiceInterface>},
    {typeCodeOf<IVOMScalarForceLoadInterface>},
    {typeCodeOf<IVOMScalarForceLoadManagerInterface>},
    {typeCodeOf<IVOMScalarMomentLoadInterface>},
    {typeCodeOf<IVOMScalarMomentLoadManagerInterface>},
    {typeCodeOf<IVOMUniformDistributedLoadInterface>},
    {typeCodeOf<IVOMUniformDistributedLoadManagerInterface>},
    {typeCodeOf<IVOMVariablePressureInterface>},
    {typeCodeOf<IVOMVariablePressureManagerInterface>},
    {typeCodeOf<Framework::ZELIObjectCleanupInterface>},
    {typeCodeOf<Framework::Scripting::ZELITypeProviderInterface>},
    {getTC_ZEL_ZELIService_22_3},
    {unnamedType<1>, 15},
    {unnamedType<2>, 3},
    {unnamedType<3>, 14},
    {unnamedType<4>, 2},
    {unnamedType<5>, 6},
    {unnamedType<6>, 2},
    {typeCodeOf<IVOMBucklingEnforcedDisplacementLoadInterface>, 3},
    {typeCodeOf<IVOMBucklingForceMomentLoadInterface>, 3},
    {typeCodeOf<IVOMBucklingUniformDistributedLoadInterface>, 3},
    {typeCodeOf<IVOMCoordSystemInterface>, 6},
    {typeCodeOf<IVOMDiscreteRegionInterface>, 2},
    {unnamedType<7>, 2},
    {typeCodeOf<IVOMDummyLoadInterface>, 3},
    {typeCodeOf<IVOMDynamicConcentratedLoadInterface>, 3},
    {typeCodeOf<IVOMDynamicForceMomentLoadInterface>, 3},
    {typeCodeOf<IVOMDynamicLoadFrequencyDependenceInterface>, 15},
    {unnamedType<8>, 2},
    {typeCodeOf<IVOMDynamicLoadTimeHistoryInterface>, 15},
    {unnamedType<9>, 2},
    {typeCodeOf<IVOMDynamicUniformDistributedLoadInterface>, 3},
    {typeCodeOf<IVOMEnforcedDisplacementLoadInterface>, 3},
    {typeCodeOf<IVOMEnforcedMotionLoadInterface>, 3},
    {typeCodeOf<IVOMForceMomentLoadInterface>, 3},
    {typeCodeOf<IVOMGravityLoadInterface>, 3},
    {typeCodeOf<IVOMLoadInterface>, 3},
    {typeCodeOf<IVOMLoadDefinitionSetInterface>, 3},
    {unnamedType<10>, 1},
    {typeCodeOf<IVOMObjectFactoryInterface>, 1},
    {typeCodeOf<IVOMObjectManagerInterface>, 1},
    {typeCodeOf<IVOMScalarForceLoadInterface>, 3},
    {typeCodeOf<IVOMScalarMomentLoadInterface>, 3},
    {typeCodeOf<IVOMUniformDistributedLoadInterface>, 3},
    {typeCodeOf<IVOMVariablePressureInterface>, 3},
    {unnamedType<11>, 2},
    {getTC_ZEL_ZELIService_22_3, 54},
    {getTC_ZEL_ZELInt32Sequence_22_3, 1},
    {getTC_ZEL_ZELUStringSequence_22_3, 1},
    {unnamedType<12>, 12},
    {Util::Units::getFloatValueTypeCode, 54},
});

// The lambda is called on the spot in a constant expression, which is what lets the sum be used in
// the static_assert below.
constexpr std::size_t typeCount = [] {
    std::size_t count = 0;
    for (const Run& run : runs)
        count += run.length;
    return count;
}();
// Stops the build if an edit changes the total. Two entries that trade places still add up to 304,
// so this check does not cover the order.
static_assert(typeCount == 304);

} // namespace

void TypeProvider::getTypes(ZELSequence<ZELTypeCode_22_3>& types) {
    // The sequence gets its full size first because setElement below writes by index. The runs add
    // up to the same typeCount, so the last index written is 303.
    types.resize(typeCount);
    std::size_t position = 0;
    for (const Run& run : runs) {
        // The getter is called again for each place, so the last run makes 54 calls. The position
        // carries on from one run to the next.
        for (std::size_t i = 0; i < run.length; ++i)
            types.setElement(position++, run.typeCode());
    }
}

} // namespace ZEL::VOM::generated
