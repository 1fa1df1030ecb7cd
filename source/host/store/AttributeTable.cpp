#include "host/store/AttributeTable.h"

#include "host/store/ObjectStore.h"

namespace ZEL::Host {
namespace {

using PersistenceFW::CAEData::attributeTypeNames;
using Targets = std::vector<StoredObject*>;

ZELResult_22_3 attributeFailure(HostError error, std::u16string_view key, const std::string& complaint) {
    return failure(error, "The attribute \"" + toUtf8(textOf(key)) + "\" " + complaint);
}

ZELResult_22_3 wrongType(std::u16string_view key, const StoredValue& stored, std::size_t wantedIndex) {
    return attributeFailure(HostError::WrongType, key,
                            std::string("is stored as ") + attributeTypeNames[stored.index()] + ", not as " +
                                attributeTypeNames[wantedIndex]);
}

/// The short way for the commonest case: both sides hold a `FloatValue` already.
template <class To, class From>
bool assignNumber(To& to, const From& from) {
    auto* target = std::get_if<FloatValue>(&to);
    const auto* source = std::get_if<FloatValue>(&from);
    if (target == nullptr || source == nullptr)
        return false;
    *target = *source;
    return true;
}

} // namespace

ZELSequence<UnicodeString> AttributeTable::keys() const {
    ZELSequence<UnicodeString> keys;
    for (const Entry& entry : entries_)
        keys.append(textOf(entry.key));
    return keys;
}

ZELResult_22_3 AttributeTable::read(std::u16string_view key, AttributeValue& value) {
    const StoredValue* stored = find(key);
    if (stored == nullptr)
        return {};
    if (value.index() != stored->index() && !std::holds_alternative<std::monostate>(value))
        return wrongType(key, *stored, value.index());
    if (!assignNumber(value, *stored))
        value = copyOut(*stored);
    return {};
}

ZELResult_22_3 AttributeTable::write(std::u16string_view key, const AttributeValue& value, ReferenceTracking tracking) {
    if (std::holds_alternative<std::monostate>(value))
        return attributeFailure(HostError::WrongType, key, "was given no value of a type that can be stored");
    StoredValue* stored = find(key);
    if (stored != nullptr && assignNumber(*stored, value))
        return {};

    StoredValue fresh;
    if (ZELResult_22_3 result = copyIn(value, owner_.store(), fresh); !result.isOk())
        return result;
    if (stored == nullptr)
        stored = &entries_.emplace_back(Entry{std::u16string(key), {}}).value;
    link(key, targetsOf(fresh), tracking); // First, so that a target that stays keeps its registration.
    unlink(key, targetsOf(*stored));
    *stored = std::move(fresh);
    return {};
}

ZELResult_22_3 AttributeTable::append(std::u16string_view key, const AttributeValue& element,
                                      ReferenceTracking tracking, std::uint32_t& position) {
    StoredValue fresh;
    ZELResult_22_3 result = copyIn(element, owner_.store(), fresh);
    if (result.isOk()) {
        result = std::visit(
            [&]<class Element>(const Element& value) {
                if constexpr (std::is_constructible_v<StoredValue, std::in_place_type_t<std::vector<Element>>>)
                    return appendElement(key, value, position);
                else
                    return attributeFailure(HostError::WrongType, key, "was given an element that no array can hold");
            },
            fresh);
    }
    if (result.isOk())
        link(key, targetsOf(fresh), tracking);
    return result;
}

template <class Element>
ZELResult_22_3 AttributeTable::appendElement(std::u16string_view key, Element element, std::uint32_t& position) {
    using Array = std::vector<Element>;
    StoredValue* stored = find(key);
    if (stored == nullptr)
        stored = &entries_.emplace_back(Entry{std::u16string(key), Array()}).value;
    auto* array = std::get_if<Array>(stored);
    if (array == nullptr)
        return wrongType(key, *stored, StoredValue(Array()).index());
    position = static_cast<std::uint32_t>(array->size());
    array->push_back(element);
    return {};
}

ZELResult_22_3 AttributeTable::removeReferenceAt(std::u16string_view key, std::uint64_t position) {
    auto* targets = std::get_if<Targets>(find(key));
    if (targets == nullptr || position >= targets->size())
        return attributeFailure(HostError::NotFound, key, "has no reference at position " + std::to_string(position));
    unlink(key, std::span(*targets).subspan(position, 1));
    targets->erase(targets->begin() + static_cast<std::ptrdiff_t>(position));
    return {};
}

ZELResult_22_3 AttributeTable::removeReferences(std::u16string_view key, const StoredObject* target,
                                                ZELSequence<std::uint32_t>& positions, bool& emptied) {
    StoredValue* stored = find(key);
    auto* targets = std::get_if<Targets>(stored);
    if (stored != nullptr && targets == nullptr)
        return wrongType(key, *stored, StoredValue(Targets()).index());

    positions.clear();
    if (targets != nullptr && target != nullptr) {
        for (std::uint32_t position = 0; position < targets->size(); ++position) {
            if ((*targets)[position] == target) {
                positions.append(position);
                unlink(key, std::span(*targets).subspan(position, 1));
            }
        }
        std::erase(*targets, target);
    }
    emptied = targets == nullptr || targets->empty();
    return {};
}

void AttributeTable::emptyReferences(std::u16string_view key, StoredObject& target) {
    for (StoredObject*& entry : targetsOf(*find(key))) {
        if (entry == &target) {
            target.referrers().remove(owner_, key);
            entry = nullptr;
        }
    }
}

void AttributeTable::clear() {
    for (Entry& entry : entries_)
        unlink(entry.key, targetsOf(entry.value));
    entries_ = std::vector<Entry>();
}

StoredValue* AttributeTable::find(std::u16string_view key) {
    for (Entry& entry : entries_) {
        // The keys of a family differ at their ends, so that is where a mismatch shows first.
        if (std::equal(key.rbegin(), key.rend(), entry.key.rbegin(), entry.key.rend()))
            return &entry.value;
    }
    return nullptr;
}

void AttributeTable::link(std::u16string_view key, std::span<StoredObject* const> targets, ReferenceTracking tracking) {
    for (StoredObject* target : targets) {
        if (target != nullptr)
            target->referrers().add(owner_, key, tracking);
    }
}

void AttributeTable::unlink(std::u16string_view key, std::span<StoredObject* const> targets) {
    for (StoredObject* target : targets) {
        if (target != nullptr)
            target->referrers().remove(owner_, key);
    }
}

} // namespace ZEL::Host
