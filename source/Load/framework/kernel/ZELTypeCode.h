#pragma once

#include "framework/kernel/Export.h"
#include "framework/kernel/ZELUUID.h"

#include <memory>
#include <string>

namespace ZEL {

/// What the kernel knows of a type. It keeps one record for each, so equal types have the same record.
struct ZELTypeObject {
    ZELUUID id;               ///< Zero for a type that is known by name.
    std::string repositoryId; ///< Empty for a type that is known by id.
};

/// A counted handle of a type; may be empty.
class ZELTypeCode_22_3 {
public:
    ZELTypeCode_22_3() = default;
    explicit ZELTypeCode_22_3(std::shared_ptr<const ZELTypeObject> type) : type_(std::move(type)) {}

    explicit operator bool() const { return type_ != nullptr; }
    const ZELTypeObject* operator->() const { return type_.get(); }
    long getReferenceCount() const { return type_.use_count(); }

    /// Drops this handle's reference and leaves it empty.
    void release() { type_.reset(); }

    friend bool operator==(const ZELTypeCode_22_3&, const ZELTypeCode_22_3&) = default;

private:
    std::shared_ptr<const ZELTypeObject> type_;
};

/// The type of that name. One not met before is entered, unless `onlyIfKnown`, which gives an empty handle instead.
ZEL_KERNEL_API ZELTypeCode_22_3 getCachedTypeCode_22_3(const std::string& repositoryId, bool onlyIfKnown);

/// Fills a caller's cache slot with the type of that id.
ZEL_KERNEL_API void getCachedTypeCodeInit_22_3(std::uint64_t first, std::uint64_t second, ZELTypeCode_22_3& slot);

/// The type of that id. The kernel is asked once by each library, whose slot is released when it unloads.
template <std::uint64_t First, std::uint64_t Second>
ZELTypeCode_22_3 typeCodeOfId() {
    static const ZELTypeCode_22_3 slot = [] {
        ZELTypeCode_22_3 code;
        getCachedTypeCodeInit_22_3(First, Second, code);
        return code;
    }();
    return slot;
}

template <class Interface>
ZELTypeCode_22_3 typeCodeOf() {
    return typeCodeOfId<Interface::interfaceId.uuid.first, Interface::interfaceId.uuid.second>();
}

ZEL_KERNEL_API ZELTypeCode_22_3 getTC_ZEL_ZELInt32_22_3();
ZEL_KERNEL_API ZELTypeCode_22_3 getTC_ZEL_ZELInt64_22_3();
ZEL_KERNEL_API ZELTypeCode_22_3 getTC_ZEL_ZELReal64_22_3();
ZEL_KERNEL_API ZELTypeCode_22_3 getTC_ZEL_ZELInt32Sequence_22_3();
ZEL_KERNEL_API ZELTypeCode_22_3 getTC_ZEL_ZELUStringSequence_22_3();
ZEL_KERNEL_API ZELTypeCode_22_3 getTC_ZEL_ZELIService_22_3();

} // namespace ZEL
