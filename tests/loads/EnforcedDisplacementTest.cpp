/*
 * Runs the same tests on two load interfaces that pair a list of components with a list of values.
 * Two small structs supply the interface, the type name and the error text, and the fixture
 * creates a load from them for each test. The tests pin the order of the store writes in the
 * combined operations and show where list lengths are compared.
 */
#include "support/Client.h"

namespace ZEL::Tests {
namespace {

struct Plain {
    using Interface = IVOMEnforcedDisplacementLoadInterface;
    static constexpr auto typeName = TypeNames::enforcedDisplacement;
    static constexpr auto sizeError = "Array of components and array of motion values are not the same size!";
};

struct Buckling {
    using Interface = IVOMBucklingEnforcedDisplacementLoadInterface;
    static constexpr auto typeName = TypeNames::bucklingEnforcedDisplacement;
    static constexpr auto sizeError = "Array of components and array of displacement values are not the same size!";
};

constexpr FloatValue small = valueIn(Unit::Metre, 0.001);
constexpr FloatValue large = valueIn(Unit::Metre, 2);

template <class Twin>
class EnforcedDisplacementTest : public ClientTest {
protected:
    const ZELSmartPointer<typename Twin::Interface> load = create(Twin::typeName);
};

using Twins = testing::Types<Plain, Buckling>;
// The trailing comma leaves the macro's optional name generator argument empty.
TYPED_TEST_SUITE(EnforcedDisplacementTest, Twins, );

TYPED_TEST(EnforcedDisplacementTest, CombinedOperationsHandleTheComponentsAndThenTheValues) {
    // The test class derives from a base that depends on the type parameter, so inherited members
    // need this-> to be found.
    auto& both = *this->load;
    const auto inOrder = [](const std::string& state) {
        return ElementsAre(HasSubstr("Components Int"), "writeSetFlag 3 " + state, HasSubstr("Values FloatValue"),
                           "writeSetFlag 4 " + state);
    };
    EXPECT_THAT(this->writes([&] { both.setEnforcedDisplacements({1}, {small}); }), inOrder("on"));
    EXPECT_THAT(this->writes([&] { both.addEnforcedDisplacement(6, large); }), inOrder("on"));

    // The three nines must vanish, which shows that the getter replaces the contents and does not
    // append.
    decltype(both.getComponents()) components{9, 9, 9};
    FloatValDynamicArray values;
    both.getEnforcedDisplacements(components, values);
    EXPECT_THAT(components, ElementsAre(1, 6));
    EXPECT_THAT(values, ElementsAre(small, large));

    EXPECT_THAT(this->writes([&] { both.clearsetEnforcedDisplacements(); }), inOrder("off"));
    both.getEnforcedDisplacements(components, values);
    EXPECT_TRUE(components.empty() && values.empty());
}

TYPED_TEST(EnforcedDisplacementTest, OnlyTheCombinedSetComparesLengths) {
    auto& both = *this->load;
    const auto setUnequal = [&] { both.setEnforcedDisplacements({1, 2}, {small}); };
    // The lengths are compared before anything is written, so a refused call leaves the store
    // untouched.
    EXPECT_THAT(this->writes([&] { EXPECT_THAT(setUnequal, raises(TypeParam::sizeError)); }), IsEmpty());

    both.setComponents({1, 2});
    // The combined check needs both flags, and setComponents turns on only that of the components.
    EXPECT_FALSE(both.checksetEnforcedDisplacements());
    both.addEnforcedDisplacement(3, small);
    // Both flags are on now, although there are three components and one value.
    EXPECT_TRUE(both.checksetEnforcedDisplacements());
    EXPECT_THAT(both.getComponents(), ElementsAre(1, 2, 3));
    EXPECT_THAT(both.getDisplacementValues(), ElementsAre(small));
    both.clearsetComponents();
    EXPECT_FALSE(both.checksetEnforcedDisplacements());
}

} // namespace
} // namespace ZEL::Tests
