#pragma once

#include "interfaces/Loads.h"

/// Prints the objects of the example for an engineer to read, using their client interfaces only.
class Report {
public:
    explicit Report(const ZEL::ZELSmartPointer<ZEL::VOM::IVOMCoreAccessorInterface>& core)
        : units_(core->getUnitsService()) {}

    /// The name and the type name after `prefix`; beneath them the values, then the children.
    void print(const ZEL::VOM::ObjectHandle& object, const std::string& prefix) const;

private:
    using Lines = std::vector<std::string>;

    void printWithoutChildren(const ZEL::VOM::ObjectHandle& object, const std::string& prefix,
                              const std::string& indent) const;

    Lines valuesOf(const ZEL::VOM::ObjectHandle& object) const;
    Lines valuesOf(ZEL::VOM::IVOMForceMomentLoadInterface& load) const;
    Lines valuesOf(ZEL::VOM::IVOMDynamicForceMomentLoadInterface& load) const;

    std::string text(ZEL::FloatValue value) const;
    std::string text(ZEL::FloatValue scale, const ZEL::FloatValue3& direction) const;
    std::string text(ZEL::VOM::IVOMDynamicLoadTimeHistoryInterface& table) const;
    std::string unitOf(ZEL::FloatValue value) const;

    ZEL::ZELSmartPointer<ZEL::Util::Units::ZELIUnitsInterface> units_;
};
