/*
 * Checks the description, coordinate system and id of a load, using gravity as the example. The
 * first two are attributes with a set flag, while the id is kept in the core object, so a load
 * without a core cannot hold one.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

class LoadBaseTest : public ClientTest {
protected:
    const LoadHandle load = create(TypeNames::gravity);
};

TEST_F(LoadBaseTest, ClearingTheDescriptionSetsItFirst) {
    load->setDescription(u"text");
    EXPECT_TRUE(load->checksetDescription());
    // Clearing first stores an empty description as the setter does, so flag 0 goes on before it
    // goes off. The order matters, since the last write decides.
    EXPECT_THAT(writes([&] { load->clearsetDescription(); }),
                ElementsAre("writeAttribute Description UnicodeString", "writeSetFlag 0 on", "writeSetFlag 0 off"));
    EXPECT_EQ(load->getDescription(), u"");
    EXPECT_FALSE(load->checksetDescription());
}

TEST_F(LoadBaseTest, CoordinateSystemIdIsThatOfTheSystemOrZero) {
    EXPECT_EQ(load->getCoordinateSystemId(), 0);
    load->setCoordinateSystem(newCoordinateSystem(INT64_MAX));
    EXPECT_EQ(load->getCoordinateSystemId(), INT64_MAX);

    // The model is stored where a coordinate system belongs, so the read itself works and the
    // conversion to the typed handle raises.
    load->setAttribute(u"CoordinateSystem", ZELAny_22_3(model->getDynObject()));
    EXPECT_THAT([&] { load->getCoordinateSystemId(); }, raisesNarrowingError());
}

TEST_F(LoadBaseTest, IdLivesInTheCoreObject) {
    load->setId(UINT32_MAX);
    std::uint32_t stored = 0;
    requireOk(load->getCoreObject()->getPersistentId(stored));
    EXPECT_EQ(stored, UINT32_MAX);
    EXPECT_EQ(load->getId(), UINT32_MAX);

    const LoadHandle coreless = store({.className = TypeNames::gravity, .extendsCore = false});
    // Without a core object the id is dropped silently, and 5 reads back as 0.
    coreless->setId(5);
    EXPECT_EQ(coreless->getId(), 0U);

    rule(Verdict::Fail, "setPersistentId");
    EXPECT_THROW(load->setId(1), VOMException);
}

TEST_F(LoadBaseTest, FailedWriteLeavesTheFlagAlone) {
    // The value is written before the flag, so a failing value write raises before the flag is
    // touched.
    rule(Verdict::Fail, "writeAttribute");
    EXPECT_THROW(load->setDescription(u"text"), ZELSystemException_22);
    EXPECT_THROW(load->setCoordinateSystem({}), ZELSystemException_22);
    EXPECT_THAT(flagsOf(load), IsEmpty());
}

} // namespace
} // namespace ZEL::Tests
