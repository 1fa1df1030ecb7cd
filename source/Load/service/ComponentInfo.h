#pragma once

#include <string>

namespace ZEL::VOM {

inline constexpr const char* componentName = "ZEL.VOM.Pellmark";
inline constexpr const char* componentMajorVersion = "9";
inline constexpr const char* componentMinorVersion = "0";

/// The value of a key, which must match exactly; empty for an unknown key.
std::string getComponentInfo(const std::string& key);

/// What `getImplName` answers for a class of this component.
inline std::string implNameOf(const std::string& className) { return componentName + (':' + className); }

} // namespace ZEL::VOM
