#pragma once

#include "framework/objectmodel/VOMExtendedCoreObject.h"
#include "loads/attributes/Attribute.h"
#include "loads/attributes/Reference.h"

namespace ZEL::VOM {

inline constexpr const char16_t* coordinateSystemKey = u"CoordinateSystem";

/// The answers of `getLoadType`.
enum class LoadCategory : std::int32_t { Other = 0, Static = 1, Dynamic = 2, Buckling = 3 };

/// The base of every load kind. A load has no state of its own: all of it is in the persistent object.
/// Set flags 0 and 5 are taken here; each kind numbers its own around them.
class Load : public VOMExtendedCoreObject {
public:
    Load(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
         const DynamicPersistentHandle& persistentObject, ConstructOption option)
        : VOMExtendedCoreObject(access, manager, persistentObject, option, true) {}

    void setDescription(const UnicodeString& text);
    UnicodeString getDescription();
    bool checksetDescription();
    void clearsetDescription();

    void setVariance(const ObjectHandle& object);
    ObjectHandle getVariance();
    bool checksetVariance();
    void clearsetVariance();

    std::uint32_t getId();
    void setId(std::uint32_t id);
};

} // namespace ZEL::VOM
