/*
 * Checks that the component list of a dynamic force moment load follows the tables that are set,
 * and that it shrinks when a referenced table is deleted.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

using DynamicForceMomentTest = ClientTest;

TEST_F(DynamicForceMomentTest, ListsEachComponentWithATableFlagOnceInOrder) {
    const ZELSmartPointer<IVOMDynamicForceMomentLoadInterface> load = create(TypeNames::dynamicForceMoment);
    load->setSourceDomainFY(1);
    EXPECT_THAT(load->getComponents(), IsEmpty());

    const TimeHistoryHandle history = create(TypeNames::dynamicLoadTimeHistory);
    // An empty handle is enough for the component to be listed.
    load->setFreqDataMZ({});
    load->setTimeDataFZ(history);
    load->setTimeDataFX(history);
    load->setFreqDataFX({});
    // FX has both a time and a frequency table but gives a single 1, and MZ comes last although it
    // was set first.
    EXPECT_THAT(load->getComponents(), ElementsAre(1, 3, 6));

    // FZ loses its only table here, while FX stays listed through its frequency table.
    erase(history);
    EXPECT_THAT(load->getComponents(), ElementsAre(1, 6));
}

} // namespace
} // namespace ZEL::Tests
