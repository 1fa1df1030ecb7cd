/*
 * Checks three kinds of uniform distributed load whose stored type decides which other values they
 * hold. One shared template drives each kind through the same states, from no type through types
 * 2, 1 and 3 and back to none. Further tests pin the exact order of store writes, which differs
 * between the kinds. The expected lines name the key and value type but not the value, so the
 * state checks and the order checks complement each other.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

const std::string writeType = "writeAttribute Type Int64";
const std::string writeMagnitude = "writeAttribute Magnitude FloatValue";
const std::string writeDirection = "writeAttribute Direction FloatValue fixed array";
// The line is the same for an empty handle, so seeing it does not mean that a system is held.
const std::string writeSystem = "writeAttribute CoordinateSystem reference notify 1";
const std::string on1 = "writeSetFlag 1 on";
const std::string off1 = "writeSetFlag 1 off";
const std::string on3 = "writeSetFlag 3 on";
const std::string off3 = "writeSetFlag 3 off";

// Must differ from a default FloatValue, or the check after clearset could not tell a cleared
// magnitude from a kept one.
constexpr FloatValue magnitude = valueIn(Unit::Pascal, 5);

class DistributedLoadTest : public ClientTest {
protected:
    /// The states that all three kinds go through. `extra` is the magnitude, for the kinds that have one.
    template <class Handle, class... Magnitude>
    void expectTypeRules(const Handle& load, const std::string& className, Magnitude... extra) {
        SCOPED_TRACE(className);
        // Reads back the values that depend on the type together, so a leftover from the previous
        // state is noticed.
        const auto expectState = [&](int type, const FloatValue3& direction, const CoordSystemHandle& stored) {
            EXPECT_TRUE(load->checkset());
            EXPECT_EQ(static_cast<int>(load->getType()), type);
            EXPECT_EQ(load->getDirection(), direction);
            EXPECT_THAT(load->getCoordinateSystem(), isObject(stored));
            // Discarded at compile time when the pack is empty, so a load passed without a
            // magnitude needs no getMagnitude.
            if constexpr (sizeof...(extra) > 0) {
                EXPECT_EQ(load->getMagnitude(), magnitude);
            }
        };
        // Without a valid type, both reading it and setting a coordinate system must raise. The
        // inner EXPECT_THAT catches the error inside writes, which lets the outer one confirm that
        // the refused call stored nothing.
        const auto expectNoType = [&] {
            const auto complaint = raises("Illegal value for " + className + "Type.");
            EXPECT_THAT([&] { load->getType(); }, complaint);
            EXPECT_THAT(writes([&] { EXPECT_THAT([&] { load->setCoordinateSystem(system); }, complaint); }), IsEmpty());
        };

        expectNoType();
        load->setType2(extra..., system, someDirection);
        expectState(2, someDirection, system);
        // Going to type 1 must drop the direction and system left by type 2. Setting a system
        // afterwards is neither an error nor a write.
        load->setPressure(extra...);
        EXPECT_THAT(writes([&] { load->setCoordinateSystem(system); }), IsEmpty());
        expectState(1, {}, {});
        load->setType3(extra..., {}, someDirection);
        expectState(3, someDirection, {});
        // Type 3 accepts a system later on and keeps its type and direction.
        load->setCoordinateSystem(system);
        expectState(3, someDirection, system);

        load->clearset();
        expectNoType();
        EXPECT_FALSE(load->checkset() || load->checksetCoordinateSystem() || load->getCoordinateSystem());
        EXPECT_EQ(load->getDirection(), FloatValue3());
        if constexpr (sizeof...(extra) > 0) {
            EXPECT_EQ(load->getMagnitude(), FloatValue());
        }
        // Both values lie outside 1 to 3. The second, 4294967297, becomes 1 when cut to 32 bits,
        // so the range has to be checked on the full 64-bit value, or it would pass as a pressure.
        for (const std::int64_t stored : {std::int64_t{4}, (std::int64_t{1} << 32) + 1}) {
            // Writes the raw attribute, since the typed setters offer no way to store such a
            // value.
            load->setAttribute(u"Type", ZELAny_22_3(stored));
            expectNoType();
        }
    }

    const CoordSystemHandle system = newCoordinateSystem();
    const ZELSmartPointer<IVOMUniformDistributedLoadInterface> uniform = create(TypeNames::uniformDistributedLoad);
    const ZELSmartPointer<IVOMBucklingUniformDistributedLoadInterface> buckling =
        create(TypeNames::bucklingUniformDistributedLoad);
    const ZELSmartPointer<IVOMDynamicUniformDistributedLoadInterface> dynamic =
        create(TypeNames::dynamicUniformDistributedLoad);
};

TEST_F(DistributedLoadTest, TypeDecidesWhatIsHeld) {
    expectTypeRules(uniform, "UniformDistributedLoad", magnitude);
    expectTypeRules(buckling, "BucklingUniformDistributedLoad", magnitude);
    expectTypeRules(dynamic, "DynamicUniformDistributedLoad");
}

// The calls build on each other. setCoordinateSystem comes after setType3 because it would write
// nothing while the load is a pressure. It turns flag 1 on even for an empty handle, whereas
// setType3 with an empty handle turns it off.
TEST_F(DistributedLoadTest, OrderOfWritesInTheStaticLoad) {
    EXPECT_THAT(writes([&] { uniform->setPressure(magnitude); }),
                ElementsAre(writeType, writeMagnitude, writeDirection, on3, writeSystem, off1));
    EXPECT_THAT(writes([&] { uniform->setType2(magnitude, system, someDirection); }),
                ElementsAre(writeType, writeMagnitude, writeDirection, on3, writeSystem, on1));
    EXPECT_THAT(writes([&] { uniform->setType3(magnitude, {}, someDirection); }),
                ElementsAre(writeType, writeDirection, writeMagnitude, on3, writeSystem, off1));
    EXPECT_THAT(writes([&] { uniform->setCoordinateSystem({}); }), ElementsAre(writeSystem, on1));
    EXPECT_THAT(writes([&] { uniform->clearset(); }),
                ElementsAre(writeType, writeMagnitude, writeDirection, off3, writeSystem, off1));
}

TEST_F(DistributedLoadTest, OrderOfWritesInTheBucklingLoad) {
    // Each setter rewrites all four values, whichever one changed, and raises flag 1 right after
    // the type. Only clearset leaves the flag until last.
    const auto everything = ElementsAre(writeType, on1, writeMagnitude, writeSystem, writeDirection);
    EXPECT_THAT(writes([&] { buckling->setPressure(magnitude); }), everything);
    EXPECT_THAT(writes([&] { buckling->setType2(magnitude, {}, someDirection); }), everything);
    EXPECT_THAT(writes([&] { buckling->setType3(magnitude, system, someDirection); }), everything);
    EXPECT_THAT(writes([&] { buckling->setCoordinateSystem(system); }), everything);
    EXPECT_THAT(writes([&] { buckling->clearset(); }),
                ElementsAre(writeType, writeMagnitude, writeSystem, writeDirection, off1));
}

TEST_F(DistributedLoadTest, OrderOfWritesInTheDynamicLoad) {
    EXPECT_THAT(writes([&] { dynamic->setPressure(); }),
                ElementsAre(writeType, writeDirection, on3, writeSystem, off1));
    EXPECT_THAT(writes([&] { dynamic->setType2(system, someDirection); }),
                ElementsAre(writeType, writeDirection, on3, writeSystem, on1));
    EXPECT_THAT(writes([&] { dynamic->setType3({}, someDirection); }),
                ElementsAre(writeType, writeDirection, on3, writeSystem, off1));
    // Unlike the static load, the system and its flag are cleared before the direction and its
    // flag.
    EXPECT_THAT(writes([&] { dynamic->clearset(); }), ElementsAre(writeType, writeSystem, off1, writeDirection, off3));
}

// A pressure holds no system, yet its system counts as set because flag 1 is shared. Clearing the
// system thus unsets the whole load, while the stored magnitude stays.
TEST_F(DistributedLoadTest, BucklingLoadHasOneFlagForEverything) {
    buckling->setPressure(magnitude);
    EXPECT_TRUE(buckling->checksetCoordinateSystem());
    buckling->clearsetCoordinateSystem();
    EXPECT_FALSE(buckling->checkset());
    EXPECT_EQ(buckling->getMagnitude(), magnitude);
}

} // namespace
} // namespace ZEL::Tests
