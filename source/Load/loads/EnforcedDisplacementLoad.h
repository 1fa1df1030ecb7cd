#pragma once

#include "framework/errors/Errors.h"
#include "loads/OrientedLoad.h"

namespace ZEL::VOM {

/// What the two enforced displacements name differently.
struct DisplacementTexts {
    const char16_t* componentsKey;
    const char16_t* valuesKey;
    const char16_t* sizeError;
};

/// Two parallel lists: components, as numbers of the type `Number`, and their displacements.
template <const LoadKind& Kind, const DisplacementTexts& Texts, class Number>
class EnforcedDisplacementLoad : public OrientedLoad<Kind> {
    using Numbers = ArrayPtr1<Number>;

    static inline const Attribute<Numbers> components{Texts.componentsKey, SetFlag{3}};
    static inline const Attribute<FloatValDynamicArray> displacements{Texts.valuesKey, SetFlag{4}};

public:
    using OrientedLoad<Kind>::OrientedLoad;

    void setComponents(const Numbers& numbers) { components.set(*this, numbers); }
    Numbers getComponents() { return components.get(*this); }
    bool checksetComponents() { return components.isSet(*this); }
    void clearsetComponents() { components.clear(*this); }

    void setDisplacementValues(const FloatValDynamicArray& values) { displacements.set(*this, values); }
    FloatValDynamicArray getDisplacementValues() { return displacements.get(*this); }
    bool checksetDisplacementValues() { return displacements.isSet(*this); }
    void clearsetDisplacementValues() { displacements.clear(*this); }

    void setEnforcedDisplacements(const Numbers& numbers, const FloatValDynamicArray& values) {
        if (numbers.size() != values.size())
            throwUserError(Texts.sizeError);
        setComponents(numbers);
        setDisplacementValues(values);
    }

    void getEnforcedDisplacements(Numbers& numbers, FloatValDynamicArray& values) {
        numbers = getComponents();
        values = getDisplacementValues();
    }

    bool checksetEnforcedDisplacements() { return checksetComponents() && checksetDisplacementValues(); }

    void clearsetEnforcedDisplacements() {
        clearsetComponents();
        clearsetDisplacementValues();
    }

    void addEnforcedDisplacement(Number number, FloatValue value) {
        components.append(*this, number);
        displacements.append(*this, value);
    }
};

} // namespace ZEL::VOM
