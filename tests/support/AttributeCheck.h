/*
 * Provides a fixture that sends a sample value through a setter, compares the monitored store
 * operations with the expected text and reads the value back. The operations are passed as member
 * pointers, so the same templates serve attributes of many types. The check for attributes with a
 * flag runs the plain one first and then clears the value and sets it again. Overloads of fill
 * supply the samples, and same compares them.
 */
#pragma once

#include "support/Client.h"

namespace ZEL::Tests {

/// Checks what the operations of an attribute do in the store. `stored` is the key and the stored type, and for a
/// reference its flag argument and index, as the host's monitor words them.
class AttributeCheck : public ClientTest {
protected:
    // With flagWrites left empty, a setter that touches a flag fails the comparison, because the
    // writes must match exactly.
    template <class Handle, class Set, class Get>
    void expectValue(const Handle& object, const std::string& stored, Set set, Get get, const Lines& flagWrites = {}) {
        SCOPED_TRACE(stored);
        using Value = decltype(((*object).*get)());
        // The attribute must not have been set before, since its getter has to return the default
        // value here.
        EXPECT_TRUE(same(((*object).*get)(), Value()));

        Value value{};
        fill(value);
        Lines expected{"writeAttribute " + stored};
        expected.insert(expected.end(), flagWrites.begin(), flagWrites.end());
        EXPECT_EQ(writes([&] { ((*object).*set)(value); }), expected);

        const Lines reads = journal({"read"}, [&] { EXPECT_TRUE(same(((*object).*get)(), value)); });
        // This guards the call to front below. It leaves only this function, so expectAttribute
        // still carries on after a failure.
        ASSERT_EQ(reads.size(), 1U);
        // The stored text may carry more than a read reports, such as the flag argument and index
        // of a reference, so the read only has to be its beginning.
        EXPECT_THAT("readAttribute " + stored, testing::StartsWith(reads.front()));
    }

    template <class Handle, class Set, class Get, class Check, class Clear>
    void expectAttribute(const Handle& object, const std::string& stored, int flag, Set set, Get get, Check checkset,
                         Clear clearset) {
        using Value = decltype(((*object).*get)());
        const std::string number = std::to_string(flag);
        expectValue(object, stored, set, get, {"writeSetFlag " + number + " on"});

        SCOPED_TRACE(stored);
        // The check must consult the flag alone and not read the value.
        EXPECT_THAT(journal({"read"}, [&] { EXPECT_TRUE(((*object).*checkset)()); }),
                    ElementsAre("readSetFlag " + number));
        // Clearing writes the attribute in the same form as setting it, then turns the flag off.
        EXPECT_THAT(writes([&] { ((*object).*clearset)(); }),
                    ElementsAre("writeAttribute " + stored, "writeSetFlag " + number + " off"));
        EXPECT_FALSE(((*object).*checkset)());
        EXPECT_TRUE(same(((*object).*get)(), Value()));

        ((*object).*set)(Value());
        EXPECT_TRUE(((*object).*checkset)()) << "an empty value turns the flag on too";
    }

private:
    template <class T>
    static bool same(const T& first, const T& second) {
        // Handles are equal when they hold the same pointer. Types without an equality operator
        // are taken as lists and compared element by element, so a different length or order
        // counts as unequal.
        if constexpr (std::is_base_of_v<ZELIService, T>)
            return first.get() == second.get();
        else if constexpr (std::equality_comparable<T>)
            return first == second;
        else
            return std::ranges::equal(first, second, [](const auto& a, const auto& b) { return same(a, b); });
    }

    // A sample of each type that would not survive being stored as a narrower one.
    static void fill(std::int32_t& value) { value = -7; }
    // Cut to its lower 32 bits, this number would read back as 1.
    static void fill(std::int64_t& value) { value = INT64_MIN + 1; }
    static void fill(std::uint64_t& value) { value = UINT64_MAX - 1; }
    static void fill(double& value) { value = 0.1; }
    static void fill(UnicodeString& value) { value = u"Größe"; }
    static void fill(FloatValue& value) { value = {1, 2, 3, 0.1}; }
    static void fill(FloatValue3& value) { value = someDirection; }
    // The overloads from here on create objects in the host, so they cannot be static.
    void fill(ObjectHandle& value) { value = host.createRealRealTable(u"Table", model, {}, {}); }
    void fill(CoordSystemHandle& value) { value = newCoordinateSystem(); }
    void fill(RegionHandle& value) { value = host.createRegion(u"Region", model); }
    void fill(TimeHistoryHandle& value) { value = create(TypeNames::dynamicLoadTimeHistory); }
    void fill(FrequencyDependenceHandle& value) { value = create(TypeNames::dynamicLoadFrequencyDependence); }

    // The empty element in the middle and the repeated ones show that a list keeps its gaps,
    // duplicates and order.
    template <template <class> class List, class Element>
    void fill(List<Element>& list) {
        Element element{};
        fill(element);
        list = {element, Element(), element, element};
    }
};

} // namespace ZEL::Tests
