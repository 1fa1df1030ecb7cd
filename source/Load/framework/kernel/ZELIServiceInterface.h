#pragma once

#include "framework/kernel/Export.h"
#include "framework/kernel/ZELUUID.h"

#include <string>

namespace ZEL {

/// The answers of `getInterface` that this framework gives. Bridges to other languages have further ones.
namespace QueryStatus {
inline constexpr std::int32_t found = 0;
inline constexpr std::int32_t notImplemented = 1;
} // namespace QueryStatus

/// Asks for the object behind the interfaces. The answer is not an interface and has no reference count.
inline constexpr ZELUUID implementationId{0x1ddf3037966e36f3, 0xa7ffd8e54160cbd8};

/// The root of every interface.
///
/// Interfaces have no virtual destructor, so the position of an operation in the declaration is its slot number.
/// Each one names its `Base` and its `interfaceId`; handles and interface queries work from those two.
class ZELIServiceInterface {
public:
    static constexpr ZELInterfaceId interfaceId{"ZEL.ZELIService", {0x6b1d40c2a7e53f18, 0x8f52c9d3147ab6e0}};

    virtual void addReference() = 0;

    /// Drops a reference and stores null or a `ZELDisposable` in `out`, which the caller must then delete. Leaving
    /// that to the caller lets the last release unload the very library whose code it ran through.
    virtual void releaseReference(void** out) = 0;

    /// Stores the interface in `out`, without adding a reference, and returns 0; any other status is a refusal.
    virtual std::int32_t getInterface(const ZELUUID& id, void** out) = 0;

    virtual std::string getImplName() = 0;
    virtual std::int64_t getInstanceID() = 0;

protected:
    ~ZELIServiceInterface() = default;
};

/// What `releaseReference` hands back to be finished off.
class ZEL_KERNEL_API ZELDisposable {
public:
    ZELDisposable() = default;
    ZELDisposable(const ZELDisposable&) = delete;
    ZELDisposable& operator=(const ZELDisposable&) = delete;
    virtual ~ZELDisposable();
};

/// A number that no other object of this process has been given.
ZEL_KERNEL_API std::int64_t newInstanceID();

} // namespace ZEL
