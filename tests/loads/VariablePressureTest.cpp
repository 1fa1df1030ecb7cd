/*
 * Checks the region list of a variable pressure load through adding, removing and deleting
 * regions. Removal takes one entry per call and compares regions through the host, while deleting
 * a region takes out all its entries. Flag 4 goes off when the last entry leaves. The load also
 * refuses every coordinate system operation tried here.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

class VariablePressureTest : public ClientTest {
protected:
    const ZELSmartPointer<IVOMVariablePressureInterface> load = create(TypeNames::variablePressure);
    const RegionHandle top = host.createRegion(u"Top", model);
    const RegionHandle side = host.createRegion(u"Side", model);
};

TEST_F(VariablePressureTest, RemovalTakesTheFirstEntryAndTheFlagGoesWithTheLast) {
    EXPECT_THAT(writes([&] { load->addRegion(side); }),
                ElementsAre("appendAttribute Regions reference notify 4", "writeSetFlag 4 on"));
    load->addRegion(top);
    load->addRegion(side);

    // The list is side, top, side. The first call removes index 0, the next finds the remaining
    // side at index 1, and a third finds nothing and writes nothing.
    load->removeRegion(side);
    EXPECT_THAT(load->getRegions(), ElementsAre(isObject(top), isObject(side)));
    EXPECT_THAT(writes([&] { load->removeRegion(side); }), ElementsAre("removeReferenceAt Regions 1 notify 4"));
    EXPECT_THAT(writes([&] { load->removeRegion(side); }), IsEmpty());
    EXPECT_THAT(writes([&] { load->removeRegion(top); }),
                ElementsAre("removeReferenceAt Regions 0 notify 4", "writeSetFlag 4 off"));
}

TEST_F(VariablePressureTest, EmptyHandleIsAddedButNeverRemoved) {
    // An empty handle takes up a place in the list. Neither an empty handle nor an unrelated
    // region removes it.
    load->addRegion({});
    load->removeRegion({});
    load->removeRegion(top);
    EXPECT_THAT(load->getRegions(), ElementsAre(isObject({})));
}

TEST_F(VariablePressureTest, FailedComparisonRemovesNothing) {
    load->addRegion(top);
    // The search asks the host whether two objects are the same, and an error there must not count
    // as a match or a mismatch.
    rule(Verdict::Fail, "isSamePersistentObject");
    EXPECT_THROW(load->removeRegion(top), VOMException);
    EXPECT_THAT(load->getRegions(), ElementsAre(isObject(top)));
}

TEST_F(VariablePressureTest, DeletedRegionLeavesTheList) {
    // Deleting top removes both of its entries at once, unlike removeRegion.
    load->setRegions({top, side, top});
    erase(top);
    EXPECT_THAT(load->getRegions(), ElementsAre(isObject(side)));
    erase(side);
    EXPECT_FALSE(load->checksetRegions());
}

TEST_F(VariablePressureTest, EntryThatIsNoRegionRaises) {
    // Attaching by index does not check the kind of object, so the model gets into the list and
    // the typed getter is the one to raise.
    load->updateReference(model->getDynObject(), 4, true);
    EXPECT_THAT([&] { load->getRegions(); }, raisesNarrowingError());
}

TEST_F(VariablePressureTest, HasNoCoordinateSystem) {
    // Even the check and the id getter raise here, so code that handles loads in general cannot
    // probe this type for a coordinate system.
    const auto refusal = [](const std::string& name) {
        return raises("VariablePressure::" + name + " method is not supported");
    };
    EXPECT_THAT([&] { load->setCoordinateSystem({}); }, refusal("setCoordinateSystem"));
    EXPECT_THAT([&] { load->getCoordinateSystem(); }, refusal("getCoordinateSystem"));
    EXPECT_THAT([&] { load->checksetCoordinateSystem(); }, refusal("checksetCoordinateSystem"));
    EXPECT_THAT([&] { load->clearsetCoordinateSystem(); }, refusal("clearsetCoordinateSystem"));
    EXPECT_THAT([&] { load->getCoordinateSystemId(); }, refusal("getCoordinateSystemId"));
}

} // namespace
} // namespace ZEL::Tests
