/*
 * Holds a compile-time table with one row for each type, so that a test can loop over the types
 * and run the same check on them. A row gives the names and ids of a type, the way its persistent
 * object is requested, and the numbers it uses for its load type and coordinate system. Tests use
 * the negative entries to leave a type out of a check, and look up the few special types by their
 * short name.
 */
#pragma once

#include "framework/kernel/StringUtility.h"
#include "framework/kernel/ZELUUID.h"

#include <array>

namespace ZEL::Tests {

/// What stored models and compiled clients know of a type. Written out, not taken from the code under test.
struct TypeFacts {
    // The short name without "Load::", as error results and trace lines give it. It can differ
    // from the type name by more than the prefix: LoadDefinitionSet goes with
    // Load::LoadDefinitionSet2.
    const char* className;
    // The name that new objects are created under. Where it ends in 2, the name without the 2
    // belongs to the old stored form, which an upgrade replaces.
    const char* typeName;
    const char* interfaceText; ///< That of the manager has "Manager" added.
    ZELUUID objectId;
    ZELUUID managerId;
    const char* creation; ///< How its persistent object is asked for.
    // Zero is a load type like the others, as for ScalarForce, so test for a negative value and
    // not for zero.
    int loadType;         ///< -1 if it is not a load.
    // One number serves as both flag and index, for example 12 for DynamicConcentratedLoad. It
    // does not follow from the load type: VariablePressure is a load and still has -1 here.
    int coordinateSystem; ///< The set flag and reference index; -1 if it has none.

    // The string view makes this a comparison of characters. Comparing two plain pointers would
    // compare addresses.
    bool is(std::string_view name) const { return name == className; }
};

// The rows share these texts, which must match character for character. Each gives the kind of
// object, whether it is shown, its group and the parent types in brackets.
inline constexpr const char* anywhere = "extended shown group 12 under [Simulation.Model,Simulation.GenericContainer]";
// Differs from the text above only in its group, 0 in place of 12. DummyLoad is the one row that
// uses it.
inline constexpr const char* ungrouped = "extended shown group 0 under [Simulation.Model,Simulation.GenericContainer]";
inline constexpr const char* inModel = "extended shown group 12 under [Simulation.Model]";
// The empty brackets mean that no parent type is listed. The two dynamic tables use this text.
inline constexpr const char* asTable = "plain hidden group 12 under []";

// clang-format off
inline constexpr auto allTypes = std::to_array<TypeFacts>({
    {"BucklingEnforcedDisplacement", "Load::BucklingEnforcedDisplacement",
     "ZEL.VOM.IVOMBucklingEnforcedDisplacementLoad",
     {0x4aeaca725f093711, 0xb0f3ba2528624f1c}, {0xf60ff82dfacf3a8b, 0x825a492f8228d2e7}, anywhere, 3, 2},
    {"BucklingForceMoment", "Load::BucklingForceMoment", "ZEL.VOM.IVOMBucklingForceMomentLoad",
     {0x2acf049f95dd3b02, 0x8656687fc172cf98}, {0x511ef8296c5f34a2, 0xbef258f647eef00e}, anywhere, 3, 1},
    {"BucklingUniformDistributedLoad", "Load::BucklingUniformDistributedLoad",
     "ZEL.VOM.IVOMBucklingUniformDistributedLoad",
     {0xd2f259df71653139, 0xaac25dbdc3f09403}, {0xfa986d563076371d, 0xb04ec0d01364ebb4}, anywhere, 3, 1},
    {"DummyLoad", "Load::DummyLoad", "ZEL.VOM.IVOMDummyLoad",
     {0x1196334517083500, 0xb5fc721487e70e00}, {0xf7582218a03f3a60, 0xa3f76f89dd8df66f}, ungrouped, 0, 1},
    {"DynamicConcentratedLoad", "Load::DynamicConcentratedLoad", "ZEL.VOM.IVOMDynamicConcentratedLoad",
     {0x2417ff08d7cb3d58, 0x90b89efd4a4f9c8e}, {0xadf21752e9b631fc, 0xafafc3ba63b43254}, inModel, 0, 12},
    {"DynamicForceMoment", "Load::DynamicForceMoment", "ZEL.VOM.IVOMDynamicForceMomentLoad",
     {0x324b18b773633c63, 0x86c6760cf2de8da7}, {0xe1f30c69a8f83d0b, 0x8fa3d1bd5759b3e8}, anywhere, 2, 1},
    {"DynamicLoadFrequencyDependence", "Load::DynamicLoadFrequencyDependence2",
     "ZEL.VOM.IVOMDynamicLoadFrequencyDependence",
     {0x2d2e803996c5362c, 0xa14a2cb4b7c8e876}, {0x0e8be85774b03bd2, 0x9f1af4ab09c74773}, asTable, -1, -1},
    {"DynamicLoadTimeHistory", "Load::DynamicLoadTimeHistory", "ZEL.VOM.IVOMDynamicLoadTimeHistory",
     {0x56ca02e1cba63a75, 0x84d9ca171140f1ef}, {0x1bd67e07c6133070, 0xb100ae509ca4e179}, asTable, -1, -1},
    {"DynamicUniformDistributedLoad", "Load::DynamicUniformDistributedLoad",
     "ZEL.VOM.IVOMDynamicUniformDistributedLoad",
     {0xe799bbc1ffbd35a8, 0x8a789af84c91c53b}, {0xdf1187da296b3c20, 0x8bce93a3c1a7e0a5}, anywhere, 2, 1},
    {"EnforcedDisplacement", "Load::EnforcedDisplacement", "ZEL.VOM.IVOMEnforcedDisplacementLoad",
     {0x4a162e8a7f02356a, 0xba6fc53d69ee227b}, {0x44c3d568744a3724, 0x96f7a81afc982f3e}, anywhere, 1, 2},
    {"EnforcedMotion", "Load::EnforcedMotion", "ZEL.VOM.IVOMEnforcedMotionLoad",
     {0x219a7c1ca7e63b11, 0x9345dd4bfb8b3a26}, {0x92152dcd673539d6, 0x9c27c0a0b9d3eda4}, anywhere, 2, 1},
    {"ForceMoment", "Load::ForceMoment", "ZEL.VOM.IVOMForceMomentLoad",
     {0x205e9ca0e5d53645, 0x8112f4feec4053a8}, {0xfaf0a4a64ed93e62, 0xb6446fbabf6eeb8f}, anywhere, 1, 1},
    {"Gravity", "Load::Gravity", "ZEL.VOM.IVOMGravityLoad",
     {0x1adfc505c02b3565, 0xa979d2264fddf9c6}, {0x47614bef90183132, 0x9ab80a69e09258d5}, inModel, 1, 1},
    {"LoadDefinitionSet", "Load::LoadDefinitionSet2", "ZEL.VOM.IVOMLoadDefinitionSet",
     {0x00bd2aaa25aa3832, 0x9a7e2f97ec0afacc}, {0xceb7d33fb43e3834, 0x9ddfaadc72a26b41}, inModel, -1, -1},
    {"ScalarForce", "Load::ScalarForce", "ZEL.VOM.IVOMScalarForceLoad",
     {0x1c845725a6073c22, 0x9271831594ac1450}, {0x81317bcb5c0a31e9, 0xa44f78cbd1605f46}, inModel, 0, 1},
    {"ScalarMoment", "Load::ScalarMoment", "ZEL.VOM.IVOMScalarMomentLoad",
     {0x3d86a46313573bdb, 0x94e4df926fcf3780}, {0xa3519ce19d643f8e, 0xbb83d8cae2237b7d}, inModel, 0, 1},
    {"UniformDistributedLoad", "Load::UniformDistributedLoad", "ZEL.VOM.IVOMUniformDistributedLoad",
     {0x7060ea0d28583f27, 0x9cb1be5cb8b8ecf4}, {0x0270e02c4d14310d, 0xbf06d9a461ccbc12}, anywhere, 1, 1},
    {"VariablePressure", "Load::VariablePressure", "ZEL.VOM.IVOMVariablePressure",
     {0x4bab8d6839773606, 0x804eacd99debf443}, {0xcdfeb84a46523be7, 0x8e33fa226814f4af}, anywhere, 1, -1},
});
// clang-format on

} // namespace ZEL::Tests
