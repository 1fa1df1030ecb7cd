/*
 * Checks the list of type codes that a service reports: its length, its order and its independence
 * from how it is asked for. typesOf() fetches the list through a provider handle, and the fixture
 * keeps the service's answer in types as the reference. The first test covers positions 0 to 39
 * and the second covers 40 to 303, so a change in the list must be followed in the test that owns
 * the position. The third compares the answers of an object and its manager with the reference.
 */
#include "framework/services/ZELIObjectCleanup.h"
#include "framework/services/ZELITypeProvider.h"
#include "support/Client.h"
#include "support/Types.h"

namespace ZEL::Tests {
namespace {

using Framework::Scripting::ZELITypeProviderInterface;
using TypeList = ZELSequence<ZELTypeCode_22_3>;

// The list is taken by value, so getTypes() fills this function's own handle and the caller's
// sequence must stay as it was.
TypeList typesOf(const ZELSmartPointer<ZELITypeProviderInterface>& provider, TypeList list = {}) {
    provider->getTypes(list);
    return list;
}

class TypeListTest : public ClientTest {
protected:
    const TypeList types = typesOf(host.getService("ZEL.VOM.Pellmark"));
};

TEST_F(TypeListTest, BeginsWithTheInterfacesOfTheTypes) {
    std::vector<ZELUUID> expected;
    for (const TypeFacts& type : allTypes) {
        // A matching type puts one extra id before its object and manager ids, which shifts
        // everything after it by one. With one match, 18 types give 2 * 18 + 1 ids, and the three
        // closing ones make 40.
        if (type.is("ScalarForce"))
            expected.push_back(IVOMObjectServiceInterface::interfaceId.uuid);
        expected.insert(expected.end(), {type.objectId, type.managerId});
    }
    expected.insert(expected.end(), {Framework::ZELIObjectCleanupInterface::interfaceId.uuid,
                                     ZELITypeProviderInterface::interfaceId.uuid, getTC_ZEL_ZELIService_22_3()->id});
    ASSERT_EQ(expected.size(), 40U);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(types[i]->id, expected[i]) << i;
}

TEST_F(TypeListTest, GoesOnInRunsThatStartAtFixedPositions) {
    // An empty code stands for a type that occurs in its own run only.
    const std::map<std::size_t, ZELTypeCode_22_3> runs{
        {40, {}},
        {55, {}},
        {58, {}},
        {72, {}},
        {74, {}},
        {80, {}},
        {82, typeCodeOf<IVOMBucklingEnforcedDisplacementLoadInterface>()},
        {85, typeCodeOf<IVOMBucklingForceMomentLoadInterface>()},
        {88, typeCodeOf<IVOMBucklingUniformDistributedLoadInterface>()},
        {91, typeCodeOf<IVOMCoordSystemInterface>()},
        {97, typeCodeOf<IVOMDiscreteRegionInterface>()},
        {99, {}},
        {101, typeCodeOf<IVOMDummyLoadInterface>()},
        {104, typeCodeOf<IVOMDynamicConcentratedLoadInterface>()},
        {107, typeCodeOf<IVOMDynamicForceMomentLoadInterface>()},
        {110, typeCodeOf<IVOMDynamicLoadFrequencyDependenceInterface>()},
        {125, {}},
        {127, typeCodeOf<IVOMDynamicLoadTimeHistoryInterface>()},
        {142, {}},
        {144, typeCodeOf<IVOMDynamicUniformDistributedLoadInterface>()},
        {147, typeCodeOf<IVOMEnforcedDisplacementLoadInterface>()},
        {150, typeCodeOf<IVOMEnforcedMotionLoadInterface>()},
        {153, typeCodeOf<IVOMForceMomentLoadInterface>()},
        {156, typeCodeOf<IVOMGravityLoadInterface>()},
        {159, typeCodeOf<IVOMLoadInterface>()},
        {162, typeCodeOf<IVOMLoadDefinitionSetInterface>()},
        {165, {}},
        {166, typeCodeOf<IVOMObjectFactoryInterface>()},
        {167, typeCodeOf<IVOMObjectManagerInterface>()},
        {168, typeCodeOf<IVOMScalarForceLoadInterface>()},
        {171, typeCodeOf<IVOMScalarMomentLoadInterface>()},
        {174, typeCodeOf<IVOMUniformDistributedLoadInterface>()},
        {177, typeCodeOf<IVOMVariablePressureInterface>()},
        {180, {}},
        {182, getTC_ZEL_ZELIService_22_3()},
        {236, getTC_ZEL_ZELInt32Sequence_22_3()},
        {237, getTC_ZEL_ZELUStringSequence_22_3()},
        {238, {}},
        {250, typeCodeOfId<0x358aea524af53b4f, 0x97d8c00872628f16>()},
    };
    // The last run has no successor to end it, so it is measured against this size: 304 - 250 = 54
    // entries.
    ASSERT_EQ(types.size(), 304U);
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        const auto& [start, code] = *run;
        // A run ends where the next one starts: the run at 55 has 58 - 55 = 3 entries. The cast
        // matches the signed result of std::count.
        const auto length =
            static_cast<std::ptrdiff_t>((std::next(run) != runs.end() ? std::next(run)->first : 304) - start);
        EXPECT_EQ(std::count(&types[start], &types[start] + length, code ? code : types[start]), length) << start;
        // For an empty code the whole list may hold no further entry of that type, which also
        // fixes both ends of the run. Named codes are exempt because they may occur elsewhere.
        EXPECT_TRUE(code || std::ranges::count(types, types[start]) == length) << start;
    }
}

TEST_F(TypeListTest, IsTheSameThroughEveryBindingWhateverTheSequenceHeld) {
    const ObjectHandle load = create(TypeNames::gravity);
    // 500 entries exceed the 304 expected, so a provider that overwrote the front without
    // shrinking the sequence would fail the comparison.
    const TypeList longer(std::vector(500, getTC_ZEL_ZELInt64_22_3()));
    EXPECT_TRUE(std::ranges::equal(typesOf(load, longer), types));
    EXPECT_TRUE(std::ranges::equal(typesOf(load->getManager()), types));
    EXPECT_EQ(std::ranges::count(longer, getTC_ZEL_ZELInt64_22_3()), 500);
}

} // namespace
} // namespace ZEL::Tests
