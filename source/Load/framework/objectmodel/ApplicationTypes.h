/*
 * Declares enumerations without enumerators, empty structures and three interfaces that add no
 * operations to the service root. The interfaces have the same slots and differ only in type and
 * id, which is what handles and queries go by.
 */
#pragma once

#include "framework/containers/ZELSequence.h"
#include "framework/handles/ZELSmartPointer.h"

// Types that only a full application fills with meaning. Here they just hold their places in the signatures.

namespace ZEL::VOM {

// The fixed underlying type keeps these at 32 bits in every signature and lets any such number be
// carried by a cast.
enum class VOMObjectState : std::int32_t {};
enum class VOMObjectStateChanges : std::int32_t {};
enum class VOMObjectUpdateMode : std::int32_t {};

struct ModelSpecification {};
struct ProjectSpecification {};

class IVOMChangeEntryInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMChangeEntry", {0xbb76577ab9f83b78, 0x9ed79774a5c501cd}};

protected:
    // Protected, so that nobody can delete through the interface; an owner gives up its reference
    // with `releaseReference` instead.
    ~IVOMChangeEntryInterface() = default;
};

class IVOMInstanceInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMInstance", {0xece532d107623891, 0x96d57b77362e50a1}};

protected:
    ~IVOMInstanceInterface() = default;
};

class ZELIInt32SetInterface : public ZELIServiceInterface {
public:
    using Base = ZELIServiceInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.ZELIInt32Set", {0xade7491670263456, 0x9eefb69db65d75b8}};

protected:
    ~ZELIInt32SetInterface() = default;
};

using IVOMChangeEntrySequence = ZELSequence<ZELSmartPointer<IVOMChangeEntryInterface>>;

} // namespace ZEL::VOM
