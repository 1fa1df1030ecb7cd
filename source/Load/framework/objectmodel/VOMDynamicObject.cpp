#include "framework/objectmodel/VOMDynamicObject.h"

#include <algorithm>

namespace ZEL::VOM {

using PersistenceFW::CAEData::FloatValueFixedArray;

namespace {

/// A free number that follows a taken one, given that 1 is taken. Striding ahead and then halving the last stride
/// asks about few numbers, at the price of passing over gaps.
template <class IsTaken>
std::uint64_t nextFreeNumber(IsTaken isTaken) {
    constexpr std::uint64_t longestStride = 1 << 30; // Or 64 well-chosen names would make the number overflow.
    std::uint64_t taken = 1;
    std::uint64_t stride = 1;
    for (; isTaken(taken + stride); stride = std::min(2 * stride, longestStride))
        taken += stride;
    while (stride > 1) {
        stride /= 2;
        if (isTaken(taken + stride))
            taken += stride;
    }
    return taken + 1;
}

} // namespace

UnicodeString VOMDynamicObject::getName() {
    UnicodeString name;
    requireOk(stored().getPersistentName(name));
    return name;
}

UnicodeString VOMDynamicObject::getNameWithGUID() {
    const GUIDDATA guid = getGUID();
    return getName() + fromUtf8(" {" + std::to_string(guid.store) + "-" + std::to_string(guid.object) + "}");
}

UnicodeString VOMDynamicObject::getFullName() {
    std::vector<ObjectHandle> ancestors;
    for (ObjectHandle ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        ancestors.push_back(ancestor);

    UnicodeString fullName;
    for (; !ancestors.empty(); ancestors.pop_back())
        fullName.append(ancestors.back()->getName()).append(u'/');
    return fullName + getName();
}

void VOMDynamicObject::setName(const UnicodeString& name) { requireOk(stored().setPersistentName(name)); }

void VOMDynamicObject::setNameWithCount(UnicodeString& name) {
    const auto container = tryNarrow<IGenericContainerInterface>(storedParent());
    const auto isTaken = [&](const UnicodeString& candidate) {
        ZELSequence<DynamicPersistentHandle> namesakes;
        if (container && !candidate.isEmpty())
            requireOk(container->findChildren({candidate, {}, {}, {}}, namesakes));
        return namesakes.size() > (getName() == candidate ? 1U : 0U);
    };
    const auto numbered = [&](std::uint64_t number) { return name + u" " + fromUtf8(std::to_string(number)); };

    UnicodeString candidate = name;
    if (isTaken(name))
        candidate = numbered(nextFreeNumber([&](std::uint64_t number) { return isTaken(numbered(number)); }));
    setName(candidate);
    name = candidate;
}

void VOMDynamicObject::setFloatValueFixedArrayAttribute(const UnicodeString& key, const FloatValue* values,
                                                        std::size_t count) {
    write(key, values != nullptr ? FloatValueFixedArray(values, values + count) : FloatValueFixedArray(count));
}

void VOMDynamicObject::getFloatValueFixedArrayAttribute(const UnicodeString& key, FloatValue* values,
                                                        std::size_t count) {
    auto found = read<FloatValueFixedArray>(key);
    if (found.empty())
        found.resize(count);
    if (found.size() != count) {
        throwUserException("The attribute \"" + toUtf8(key) + "\" holds " + std::to_string(found.size()) +
                           " values, not " + std::to_string(count));
    }
    std::ranges::copy(found, values);
}

void VOMDynamicObject::setFloatValueDynamicArrayAttribute(const UnicodeString& key,
                                                          const FloatValDynamicArray& values) {
    write(key, values);
}

FloatValDynamicArray VOMDynamicObject::getFloatValueDynamicArrayAttribute(const UnicodeString& key) {
    return read<FloatValDynamicArray>(key);
}

std::uint32_t VOMDynamicObject::addInt32DynamicArrayAttribute(const UnicodeString& key, std::int32_t value) {
    return append(key, value);
}

std::uint32_t VOMDynamicObject::addInt64DynamicArrayAttribute(const UnicodeString& key, std::int64_t value) {
    return append(key, value);
}

std::uint32_t VOMDynamicObject::addFloatValueDynamicArrayAttribute(const UnicodeString& key, FloatValue value) {
    return append(key, value);
}

void VOMDynamicObject::setVOMInfAttribute(const UnicodeString& key, const ObjectHandle& target, bool notify,
                                          std::uint64_t index) {
    setPFWInfAttribute(key, target ? target->getDynObject() : PersistentHandle(), notify, index);
}

void VOMDynamicObject::setPFWInfAttribute(const UnicodeString& key, const PersistentHandle& target, bool notify,
                                          std::uint64_t index) {
    write(key, target, {notify, index});
}

ObjectHandle VOMDynamicObject::getVOMInfAttribute(const UnicodeString& key) {
    return wrapReference(key, getPFWInfAttribute(key));
}

ObjectHandle VOMDynamicObject::wrapReference(const UnicodeString& key, const PersistentHandle& target) {
    ObjectHandle object = wrapAnyObject(target);
    if (target && !object)
        throwUserException("Wrapping the target of \"" + toUtf8(key) + "\" gave no object");
    return object;
}

PersistentHandle VOMDynamicObject::getPFWInfAttribute(const UnicodeString& key) { return read<PersistentHandle>(key); }

void VOMDynamicObject::setPOInfDynamicArrayAttribute(const UnicodeString& key, const IPODynamicArray& targets,
                                                     bool notify, std::uint64_t index) {
    write(key, targets, {notify, index});
}

IPODynamicArray VOMDynamicObject::getPOInfDynamicArrayAttribute(const UnicodeString& key) {
    return read<IPODynamicArray>(key);
}

std::uint32_t VOMDynamicObject::addPOInfDynamicArrayAttribute(const UnicodeString& key, const PersistentHandle& target,
                                                              bool notify, std::uint64_t index) {
    return append(key, target, {notify, index});
}

void VOMDynamicObject::removePOInfDynamicArrayAttribute(const UnicodeString& key, std::uint64_t position, bool notify,
                                                        std::uint64_t index) {
    requireOk(stored().removeReferenceAt(key, position, {notify, index}));
}

ZELSequence<std::uint32_t> VOMDynamicObject::removePFWDynamicArrayReference(const UnicodeString& key,
                                                                            const PersistentHandle& target,
                                                                            bool& emptied, bool /*notify*/) {
    // With the last entry for the target its registration goes too, whatever the flag says.
    ZELSequence<std::uint32_t> positions;
    requireOk(stored().removeReferences(key, target, positions, emptied));
    return positions;
}

bool VOMDynamicObject::checkAttributeSetFlag(std::uint8_t flag) {
    bool on = false;
    requireOk(stored().readSetFlag(flag, on));
    return on;
}

std::uint32_t VOMDynamicObject::append(const UnicodeString& key, const AttributeValue& element, Tracking tracking) {
    std::uint32_t position = 0;
    requireOk(stored().appendAttribute(key, element, tracking, position));
    return position;
}

} // namespace ZEL::VOM
