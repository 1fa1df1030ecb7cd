/*
 * Declares a load that prescribes displacements, held as a list of components and a parallel list
 * of values, and the manager for such loads. The lists can be written in three ways: each alone,
 * both at once with a check of their lengths, or one entry at a time. Set flags and clearing
 * follow the rules given at `IVOMLoadInterface`.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// Prescribed displacements: the i-th value belongs to the i-th component.
class IVOMEnforcedDisplacementLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    // Each interface needs an id of its own. Without this member the name would still compile
    // here, but mean the id of `IVOMLoadInterface`.
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMEnforcedDisplacementLoad",
                                                {0x4a162e8a7f02356a, 0xba6fc53d69ee227b}};

    /// Each list can be set alone, and then nothing keeps the two the same length.
    virtual void setComponents(const ArrayPtr1<std::int64_t>& components) = 0;
    virtual ArrayPtr1<std::int64_t> getComponents() = 0;
    virtual bool checksetComponents() = 0;
    virtual void clearsetComponents() = 0;

    virtual void setDisplacementValues(const FloatValDynamicArray& values) = 0;
    virtual FloatValDynamicArray getDisplacementValues() = 0;
    virtual bool checksetDisplacementValues() = 0;
    virtual void clearsetDisplacementValues() = 0;

    /// Both lists at once. Raises, and stores nothing, if their lengths differ.
    virtual void setEnforcedDisplacements(const ArrayPtr1<std::int64_t>& components,
                                          const FloatValDynamicArray& values) = 0;
    // Fills the caller's two variables. As the lists may have been set alone, compare their
    // lengths before you pair them.
    virtual void getEnforcedDisplacements(ArrayPtr1<std::int64_t>& components, FloatValDynamicArray& values) = 0;
    virtual bool checksetEnforcedDisplacements() = 0;
    virtual void clearsetEnforcedDisplacements() = 0;

    // Takes a component together with its value, so a caller need not read both lists, extend them
    // and write them back. It is the thirteenth method after those of the base and so stands in
    // slot 157.
    virtual void addEnforcedDisplacement(std::int64_t component, FloatValue value) = 0;

protected:
    ~IVOMEnforcedDisplacementLoadInterface() = default;
};

class IVOMEnforcedDisplacementLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMEnforcedDisplacementLoadManager",
                                                {0x44c3d568744a3724, 0x96f7a81afc982f3e}};

    virtual ZELSmartPointer<IVOMEnforcedDisplacementLoadInterface> create(const UnicodeString& name,
                                                                          const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMEnforcedDisplacementLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMEnforcedDisplacementLoadInterface> open(const UnicodeString& name,
                                                                        const ZELIService& parent) = 0;

protected:
    ~IVOMEnforcedDisplacementLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
