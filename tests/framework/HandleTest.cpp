/*
 * Checks the counting of references and the narrowing from a general ZELIService handle to a
 * ProbeHandle. The fixture's source holds the single initial reference, so the counts in the tests
 * start at 1. Setting refusal on the object makes narrowing fail with a chosen status, and the
 * tests then look at the exception, the handle and the count.
 */
#include "support/Counted.h"
#include "support/Raises.h"

namespace ZEL::Tests {
namespace {

// The object must be declared before source, because members are initialized in this order. Once
// source has taken it, the last handle destroys it, and the raw pointer is of no use after that.
class HandleTest : public testing::Test {
protected:
    Counted* object = new Counted;
    ZELIService source{object};
};

TEST_F(HandleTest, EveryHandleHoldsOneReferenceAndTheLastDestroys) {
    // The weak pointer shows the end of the object without touching its memory.
    const std::weak_ptr life = object->life;
    {
        const ProbeHandle narrowed = source;
        EXPECT_EQ(object->getReferenceCount(), 2);
        ProbeHandle copy = narrowed;
        const ProbeHandle moved = std::move(copy);
        // The references are those of source, narrowed and moved. Moving handed on the one of copy
        // instead of adding a fourth.
        EXPECT_EQ(object->getReferenceCount(), 3);
    }
    EXPECT_EQ(object->getReferenceCount(), 1);
    source.reset();
    EXPECT_TRUE(life.expired());
}

TEST_F(HandleTest, EmptySourceNeverRaises) { EXPECT_FALSE(ProbeHandle(ZELIService())); }

TEST_F(HandleTest, RefusalRaisesWithItsCodeAndReason) {
    struct Case {
        std::int32_t status;
        std::int32_t code;
        const char* ending;
    };
    // The code is 2010000000 plus the status, in 32 bits: INT32_MAX gives 4157483647, which wraps
    // to -137483649. Statuses 1 to 4 have their own texts, and the bridge named in the text
    // changes with the ten thousands from 10000 to 59999.
    for (const Case& each : std::initializer_list<Case>{
             {1, 2010000001, " failed. Object does not implement the desired interface."},
             {2, 2010000002, " failed. The typecode for the interface could not be loaded"},
             {3, 2010000003, " failed. Cannot allocate a version 1 proxy."},
             {4, 2010000004, " failed. Cannot allocate a version 2 proxy."},
             {5, 2010000005, " failed (error=5)"},
             {9999, 2010009999, " failed (error=9999)"},
             {10000, 2010010000, " failed. Internal CORBA bridge error=10000"},
             {20017, 2010020017, " failed. Internal C++ bridge error=20017"},
             {30000, 2010030000, " failed. Internal Java bridge error=30000"},
             {40001, 2010040001, " failed. Internal .NET bridge error=40001"},
             {59999, 2010059999, " failed. Internal Python bridge error=59999"},
             {60000, 2010060000, " failed (error=60000)"},
             {-10000, 2009990000, " failed (error=-10000)"},
             {INT32_MAX, -137483649, " failed (error=2147483647)"},
         }) {
        object->refusal = each.status;
        const auto narrow = [&] { return ProbeHandle(source); };
        EXPECT_THAT(narrow, raises<ZELSystemException_22>(
                                std::string("Cast from interface ZEL.ZELIService to Tests.IProbe") + each.ending));
        EXPECT_THAT(narrow, testing::Throws<ZELSystemException_22>(
                                testing::Property(&ZELSystemException_22::getCode, each.code)));
        // The same refusal gives an empty handle here instead of an exception.
        EXPECT_FALSE(tryNarrow<IProbe>(source));
        EXPECT_EQ(object->getReferenceCount(), 1);
    }
}

TEST_F(HandleTest, RefusedAssignmentLeavesTheHandleEmpty) {
    ProbeHandle handle = source;
    object->refusal = 1;
    // The handle gives up its old reference even though the assignment fails, so whoever catches
    // the error must not count on the former object.
    EXPECT_THAT([&] { handle = source; }, raisesNarrowingError());
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->getReferenceCount(), 1);
}

TEST_F(HandleTest, AssignmentHoldsItsSourceBeforeItReleases) {
    auto* inner = new Counted;
    object->held = ProbeHandle(inner);
    const std::weak_ptr outerLife = object->life;
    const std::weak_ptr innerLife = inner->life;
    ProbeHandle only = source;
    source.reset();

    const ProbeHandle& itself = only;
    // The handle owns the last reference. Releasing it before taking the new one would destroy the
    // object that is being assigned.
    only = itself;
    ASSERT_FALSE(outerLife.expired());

    // The source lies inside the object that this assignment destroys. Inner survives because it
    // is held before outer goes and takes held with it.
    only = object->held;
    EXPECT_TRUE(outerLife.expired());
    ASSERT_FALSE(innerLife.expired());
    EXPECT_EQ(only.get(), inner);
}

TEST_F(HandleTest, InterfaceInfoReplacesTheIdAndIsNotCopied) {
    ProbeHandle handle(InterfaceInfo{"Tests.IOther", {1, 3}});
    EXPECT_THAT([&] { handle = source; }, raises<ZELSystemException_22>(testing::HasSubstr("to Tests.IOther failed")));
    // The copy falls back to the name that belongs to its type.
    EXPECT_EQ(ProbeHandle(handle).getInterfaceName(), "Tests.IProbe");
}

} // namespace
} // namespace ZEL::Tests
