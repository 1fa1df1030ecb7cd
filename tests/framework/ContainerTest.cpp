/*
 * Checks how the two containers share storage, and when FloatValue counts as zero. Handles to an
 * ArrayPtr1 see each other's shrinking, whereas a ZELSequence gives a writing handle a block of
 * its own if others share the old one. The array's clean-up is observed through noteDestruction(),
 * which reports by way of its data and destroyedAs.
 */
#include "framework/containers/ArrayPtr1.h"
#include "framework/containers/ZELSequence.h"
#include "support/Counted.h"
#include "support/Raises.h"

#include <cmath>

namespace ZEL::Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Its first element counts the calls of the destroy function; the type code that it was handed goes here.
ZELTypeCode_22_3 destroyedAs;

// The data must point to an int, because the array's single element doubles as the counter. The
// type code is copied before the reference that came with it is given up.
void noteDestruction(void* data, ZELTypeCode_22_3* elementType, std::uint64_t /*count*/) {
    ++*static_cast<int*>(data);
    destroyedAs = *elementType;
    elementType->release();
}

TEST(ArrayTest, LastHandleDestroysOnceWithTheOwnOrTheDefaultTypeCode) {
    const ZELTypeCode_22_3 own = getCachedTypeCode_22_3("Tests.Element", false);
    const long references = own.getReferenceCount();
    // The order matters for the final count: the second round overwrites destroyedAs, which lets
    // go of its reference to own.
    for (const ZELTypeCode_22_3& given : {own, ZELTypeCode_22_3()}) {
        int destructions = 0;
        ArrayPtr1<int> first;
        first.attach(&destructions, 1, &noteDestruction, given);
        ArrayPtr1<int> second = first;
        first.releaseData();
        EXPECT_EQ(destructions, 0);
        second.releaseData();
        EXPECT_EQ(destructions, 1);
        EXPECT_EQ(destroyedAs, given ? own : getTC_ZEL_ZELInt32_22_3());
    }
    EXPECT_EQ(own.getReferenceCount(), references);
}

TEST(ArrayTest, ShrinksInPlaceForAllHandlesAndGrowsForOne) {
    ArrayPtr1<int> array;
    array.resize(3, false);
    EXPECT_EQ(array.getReferenceCount(), 1);
    std::ranges::copy(std::array{1, 2, 3}, array.begin());
    const ArrayPtr1<int> other = array;

    // Shrinking keeps the shared block, so the other handle also drops from three elements to two.
    array.resize(2, false);
    EXPECT_EQ(array.data(), other.data());
    EXPECT_THAT(other, ElementsAre(1, 2));

    array.resize(4, true);
    EXPECT_EQ(array.size(), 4U);
    // Growth keeps the old elements; the values of the two new ones are left open here.
    EXPECT_THAT(std::span(array).first(2), ElementsAre(1, 2));
    EXPECT_THAT(other, ElementsAre(1, 2));
}

TEST(ArrayTest, FailedGrowthLeavesTheArrayAsItWas) {
    std::array storage{1, 2};
    ArrayPtr1<int> borrowed;
    // Without a destroy function the array merely borrows the storage, and that rules out growth.
    borrowed.attach(storage.data(), storage.size(), nullptr, {});
    const auto grow = [&] { borrowed.resize(3, true); };
    EXPECT_THAT(grow, raises<ZELSystemException_22>("DynamicArrays cannot be resized to be larger unless they were "
                                                    "created with a DestroyFunction"));
    EXPECT_THAT(grow,
                testing::Throws<ZELSystemException_22>(testing::Property(&ZELSystemException_22::getCode, 2000000630)));
    EXPECT_THAT(borrowed, ElementsAre(1, 2));

    ArrayPtr1<int> owned{1, 2};
    // At four bytes per int this asks for nearly 2^65 bytes. The size must not wrap around in 64
    // bits and pass as a smaller request.
    EXPECT_THROW(owned.resize(UINT64_MAX / 2, true), std::bad_alloc);
    EXPECT_THAT(owned, ElementsAre(1, 2));
}

TEST(ArrayTest, ArrayOfHandlesReleasesItsElements) {
    auto* object = new Counted;
    const ProbeHandle handle(object);
    ArrayPtr1<ProbeHandle> array{handle, {}, handle};
    // One reference belongs to handle and two to the array; the empty middle element holds none.
    EXPECT_EQ(object->getReferenceCount(), 3);
    array.releaseData();
    EXPECT_EQ(object->getReferenceCount(), 1);
}

TEST(SequenceTest, EveryWriteLeavesOtherHandlesAloneAndNeedsNoBlock) {
    using Sequence = ZELSequence<int>;
    const std::vector<std::function<void(Sequence&)>> writes{
        [](Sequence& sequence) { sequence.append(9); },
        [](Sequence& sequence) { sequence.clear(); },
        [](Sequence& sequence) {
            // A sequence without a block has no element 0, so it must be resized before the
            // element can be set.
            sequence.resize(1);
            sequence.setElement(0, 9);
        },
    };
    for (const auto& write : writes) {
        const Sequence original{1, 2};
        Sequence copy = original;
        EXPECT_EQ(copy.begin(), original.begin());
        write(copy);
        EXPECT_THAT(original, ElementsAre(1, 2));
        // The copy has moved to its own block and given up its share of this one.
        EXPECT_EQ(original.getReferenceCount(), 1);

        Sequence blockless;
        blockless.detach();
        EXPECT_THAT(blockless, IsEmpty());
        write(blockless);
        EXPECT_EQ(blockless.getReferenceCount(), 1);
    }
}

TEST(SequenceTest, OnlyHandleWritesInPlace) {
    ZELSequence<int> sequence{1, 2};
    const int* elements = sequence.begin();
    sequence.setElement(1, 9);
    EXPECT_EQ(sequence.begin(), elements);
    EXPECT_THAT(sequence, ElementsAre(1, 9));
}

TEST(FloatValueTest, IsZeroOnlyIfAllFourFieldsAre) {
    // Negative zero equals zero, while NaN below does not. The extra parentheses keep the macro
    // from splitting its argument at the commas in the braces.
    EXPECT_TRUE((FloatValue{0, 0, 0, -0.0}.isZero()));
    for (const FloatValue& value : {FloatValue{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, std::nan("")}})
        EXPECT_FALSE(value.isZero());
}

} // namespace
} // namespace ZEL::Tests
