// Attributes whose type is known only at run time: reading, writing and printing them.

#include "framework/objectmodel/VOMDynamicObject.h"

#include <iostream>

namespace ZEL::VOM {
namespace {

template <class T>
constexpr bool isDynamicArray = false;
template <class T>
constexpr bool isDynamicArray<ArrayPtr1<T>> = true;

/// What `any` holds, looking through the stored types from `Index` on; nothing if it is none of them.
template <std::size_t Index = 1>
AttributeValue toAttributeValue(const ZELAny_22_3& any) {
    if constexpr (Index < std::variant_size_v<AttributeValue>) {
        const auto* value = any.getIf<std::variant_alternative_t<Index, AttributeValue>>();
        return value != nullptr ? AttributeValue(*value) : toAttributeValue<Index + 1>(any);
    } else {
        return {};
    }
}

ZELAny_22_3 toAny(const AttributeValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return {};
    return std::visit([](const auto& held) { return ZELAny_22_3(held); }, value);
}

void requireDynamicArray(const UnicodeString& key, const AttributeValue& value) {
    if (!std::visit([]<class T>(const T&) { return isDynamicArray<T>; }, value))
        throwUserException("The value of \"" + toUtf8(key) + "\" is not a variable array");
}

void print(std::monostate /*nothing*/) {}

void print(const UnicodeString& text) { std::cout << '"' << toUtf8(text) << '"'; }

void print(const FloatValue& value) { std::cout << value.value << " (unit " << value.unitId << ")"; }

void print(const PersistentHandle& target) {
    if (!target) {
        std::cout << "none";
        return;
    }
    UnicodeString className;
    UnicodeString name;
    requireOk(DynamicPersistentHandle(target)->getClassName(className));
    requireOk(target->getPersistentName(name));
    std::cout << toUtf8(className) << ' ';
    print(name);
}

template <class T>
void print(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        std::cout << value;
    } else {
        const char* separator = "";
        std::cout << '[';
        for (const auto& element : value) {
            std::cout << std::exchange(separator, ", ");
            print(element);
        }
        std::cout << ']';
    }
}

} // namespace

AttributeValue VOMDynamicObject::readAsStored(const UnicodeString& key) {
    AttributeValue value;
    requireOk(stored().readAttribute(key, value));
    return value;
}

void VOMDynamicObject::setAttribute(const UnicodeString& key, const ZELAny_22_3& value) {
    write(key, toAttributeValue(value));
}

ZELAny_22_3 VOMDynamicObject::getAttribute(const UnicodeString& key) { return toAny(readAsStored(key)); }

void VOMDynamicObject::setVariableArrayAttribute(const UnicodeString& key, const ZELAny_22_3& value) {
    const AttributeValue array = toAttributeValue(value);
    requireDynamicArray(key, array);
    write(key, array);
}

ZELAny_22_3 VOMDynamicObject::getVariableArrayAttribute(const UnicodeString& key) {
    const AttributeValue array = readAsStored(key);
    if (!std::holds_alternative<std::monostate>(array))
        requireDynamicArray(key, array);
    return toAny(array);
}

void VOMDynamicObject::printAttributes2(std::int32_t indent) {
    ZELSequence<UnicodeString> keys;
    requireOk(stored().getAttributeKeys(keys));
    for (const UnicodeString& key : keys) {
        std::cout << std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ') << toUtf8(key) << " = ";
        std::visit([](const auto& value) { print(value); }, readAsStored(key));
        std::cout << std::endl;
    }
}

} // namespace ZEL::VOM
