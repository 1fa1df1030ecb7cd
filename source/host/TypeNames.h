#pragma once

// The names of the host's own types.

namespace ZEL::Host {

inline constexpr const char16_t* modelTypeName = u"Simulation.Model";
inline constexpr const char16_t* coordinateSystemTypeName = u"Simulation.CoordSystem";
inline constexpr const char16_t* regionTypeName = u"Simulation.DiscreteRegion";
inline constexpr const char16_t* realRealTableTypeName = u"Simulation.RealRealTable";

/// What the core of every extended object but a model counts as.
inline constexpr const char16_t* genericContainerTypeName = u"Simulation.GenericContainer";

} // namespace ZEL::Host
