#pragma once

#include "interfaces/IVOMDynamicForceMomentLoad.h"
#include "loads/upgrades/Replacement.h"
#include "loads/upgrades/ScalarValues.h"

namespace ZEL::VOM {

/// The variance table of an old scalar load, ready to become one time or frequency table for each component.
class VarianceCurve {
public:
    /// Raises unless `variance` is a real-real table whose first column is a time or a frequency.
    VarianceCurve(const Upgrade& upgrade, IVOMCoreAccessorInterface& core, const ObjectHandle& variance);

    /// Creates the table of one component and hands it to the load. Raises if the factory creates none.
    void addTable(IVOMDynamicForceMomentLoadInterface& load, const ScalarComponent& component,
                  const Replacement& replacement) const;

private:
    ObjectHandle createTable(const Replacement& replacement, const char16_t* typeName,
                             const UnicodeString& suffix) const;
    [[noreturn]] void refuse(const UnicodeString& fault) const;

    const Upgrade& upgrade_;
    bool overTime_ = false;
    FloatValue xUnits_;
    FloatValue yUnits_; // Without a unit id, each table takes the unit of its component.
    ArrayPtr1<double> x_;
    ArrayPtr1<double> y_;
};

} // namespace ZEL::VOM
