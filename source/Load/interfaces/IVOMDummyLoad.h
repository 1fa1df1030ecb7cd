/*
 * Declares a load that adds no operations to IVOMLoadInterface, together with its manager. The
 * load still needs an interface with its own id, since that id is what sets it apart from other
 * loads in a query.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// A load with no values of its own.
class IVOMDummyLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDummyLoad", {0x1196334517083500, 0xb5fc721487e70e00}};

protected:
    ~IVOMDummyLoadInterface() = default;
};

class IVOMDummyLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDummyLoadManager",
                                                {0xf7582218a03f3a60, 0xa3f76f89dd8df66f}};

    // The return type is the specific interface, so callers need no further query to reach it.
    virtual ZELSmartPointer<IVOMDummyLoadInterface> create(const UnicodeString& name, const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMDummyLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMDummyLoadInterface> open(const UnicodeString& name, const ZELIService& parent) = 0;

protected:
    ~IVOMDummyLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
