/*
 * Declares the load that prescribes displacements for buckling, and the manager that hands such
 * loads out. The data are two parallel lists, which callers can reach one by one or together. The
 * calls that take both lists check that the lengths match, so they are the ones to use when the
 * pairs must stay whole.
 */
#pragma once

#include "interfaces/IVOMLoad.h"

namespace ZEL::VOM {

/// Displacements prescribed for buckling: the i-th value belongs to the i-th component.
class IVOMBucklingEnforcedDisplacementLoadInterface : public IVOMLoadInterface {
public:
    using Base = IVOMLoadInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMBucklingEnforcedDisplacementLoad",
                                                {0x4aeaca725f093711, 0xb0f3ba2528624f1c}};

    /// Each list can be set alone, and then nothing keeps the two the same length.
    virtual void setComponents(const ArrayPtr1<std::int32_t>& components) = 0;
    virtual ArrayPtr1<std::int32_t> getComponents() = 0;
    virtual bool checksetComponents() = 0;
    virtual void clearsetComponents() = 0;

    virtual void setDisplacementValues(const FloatValDynamicArray& values) = 0;
    virtual FloatValDynamicArray getDisplacementValues() = 0;
    virtual bool checksetDisplacementValues() = 0;
    virtual void clearsetDisplacementValues() = 0;

    /// Both lists at once. Raises, and stores nothing, if their lengths differ.
    virtual void setEnforcedDisplacements(const ArrayPtr1<std::int32_t>& components,
                                          const FloatValDynamicArray& values) = 0;
    // Read the two results by index: components {1, 3} with values {a, b} mean that a belongs to
    // component 1 and b to component 3.
    virtual void getEnforcedDisplacements(ArrayPtr1<std::int32_t>& components, FloatValDynamicArray& values) = 0;
    virtual bool checksetEnforcedDisplacements() = 0;
    virtual void clearsetEnforcedDisplacements() = 0;

    // Takes one component with its value, so a caller need not build two lists to add a single
    // pair.
    virtual void addEnforcedDisplacement(std::int32_t component, FloatValue value) = 0;

protected:
    // Protected, so code that merely holds a pointer to the interface cannot delete the load
    // through it.
    ~IVOMBucklingEnforcedDisplacementLoadInterface() = default;
};

class IVOMBucklingEnforcedDisplacementLoadManagerInterface : public IVOMObjectManagerInterface {
public:
    using Base = IVOMObjectManagerInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMBucklingEnforcedDisplacementLoadManager",
                                                {0xf60ff82dfacf3a8b, 0x825a492f8228d2e7}};

    // Both create and open find their place by name and parent, while wrap starts from an object
    // the caller already has. All three return the load in a smart pointer.
    virtual ZELSmartPointer<IVOMBucklingEnforcedDisplacementLoadInterface> create(const UnicodeString& name,
                                                                                  const ZELIService& parent) = 0;
    virtual ZELSmartPointer<IVOMBucklingEnforcedDisplacementLoadInterface> wrap(const ZELIService& object) = 0;
    virtual ZELSmartPointer<IVOMBucklingEnforcedDisplacementLoadInterface> open(const UnicodeString& name,
                                                                                const ZELIService& parent) = 0;

protected:
    ~IVOMBucklingEnforcedDisplacementLoadManagerInterface() = default;
};

} // namespace ZEL::VOM
