/*
 * Gives each type of the component its name as a UTF-16 string constant. Stored objects carry
 * these names, so changing a string would cut them off from their type. Compare the text and not
 * the pointers: `==` on two of these constants compares addresses.
 */
#pragma once

// The names under which the object model knows the types, and stores their objects.

namespace ZEL::VOM::TypeNames {

inline constexpr const char16_t* bucklingEnforcedDisplacement = u"Load::BucklingEnforcedDisplacement";
inline constexpr const char16_t* bucklingForceMoment = u"Load::BucklingForceMoment";
inline constexpr const char16_t* bucklingUniformDistributedLoad = u"Load::BucklingUniformDistributedLoad";
inline constexpr const char16_t* dummyLoad = u"Load::DummyLoad";
inline constexpr const char16_t* dynamicConcentratedLoad = u"Load::DynamicConcentratedLoad";
inline constexpr const char16_t* dynamicForceMoment = u"Load::DynamicForceMoment";
// The string ends in 2, though the constant does not, because the plain name belongs to the older
// form below. The same holds for `loadDefinitionSet`.
inline constexpr const char16_t* dynamicLoadFrequencyDependence = u"Load::DynamicLoadFrequencyDependence2";
inline constexpr const char16_t* dynamicLoadTimeHistory = u"Load::DynamicLoadTimeHistory";
inline constexpr const char16_t* dynamicUniformDistributedLoad = u"Load::DynamicUniformDistributedLoad";
// Names do not always follow the interface: this one lacks the final Load that
// `IVOMEnforcedDisplacementLoad` has. Use the constant rather than deriving the string.
inline constexpr const char16_t* enforcedDisplacement = u"Load::EnforcedDisplacement";
inline constexpr const char16_t* enforcedMotion = u"Load::EnforcedMotion";
inline constexpr const char16_t* forceMoment = u"Load::ForceMoment";
inline constexpr const char16_t* gravity = u"Load::Gravity";
inline constexpr const char16_t* loadDefinitionSet = u"Load::LoadDefinitionSet2";
inline constexpr const char16_t* scalarForce = u"Load::ScalarForce";
inline constexpr const char16_t* scalarMoment = u"Load::ScalarMoment";
inline constexpr const char16_t* uniformDistributedLoad = u"Load::UniformDistributedLoad";
inline constexpr const char16_t* variablePressure = u"Load::VariablePressure";

// What older versions stored two of the types as. Such objects can be wrapped and upgraded, but not created.
inline constexpr const char16_t* legacyDynamicLoadFrequencyDependence = u"Load::DynamicLoadFrequencyDependence";
inline constexpr const char16_t* legacyLoadDefinitionSet = u"Load::LoadDefinitionSet";

} // namespace ZEL::VOM::TypeNames
