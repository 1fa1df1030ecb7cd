/*
 * Translates attribute values between the callers' form and the store's, by visiting one variant
 * and building the other. Handles become bare object pointers on the way in and handles again on
 * the way out. The pointers own nothing, so they rely on references being emptied before their
 * target goes.
 */
#include "host/store/StoredValue.h"

#include "host/store/ObjectStore.h"

namespace ZEL::Host {
namespace {

using PersistenceFW::CAEData::FloatValueFixedArray;
using VOM::IPODynamicArray;

struct Inbound {
    const ObjectStore& store;
    ZELResult_22_3& result;

    // Serves the types that are the same in both variants, such as numbers; the overloads below
    // are better matches for the rest.
    template <class T>
    StoredValue operator()(const T& value) const {
        return value;
    }

    template <class T>
    StoredValue operator()(const ArrayPtr1<T>& values) const {
        return std::vector<T>(values.begin(), values.end());
    }

    StoredValue operator()(const UnicodeString& text) const { return std::u16string(viewOf(text)); }
    StoredValue operator()(const FloatValueFixedArray& values) const { return StoredFixedArray{values}; }
    StoredValue operator()(const PersistentHandle& target) const { return resolve(target); }

    StoredValue operator()(const IPODynamicArray& handles) const {
        // Positions are kept even on failure. If the second of three handles is foreign, the
        // result fails and the targets are the first object, null, null.
        std::vector<StoredObject*> targets;
        targets.reserve(handles.size());
        for (const PersistentHandle& handle : handles)
            targets.push_back(resolve(handle));
        return targets;
    }

    StoredObject* resolve(const PersistentHandle& handle) const {
        StoredObject* target = nullptr;
        // An empty handle is stored as null, whereas ObjectStore::resolve() would report it as a
        // failure. Once one handle has failed, the others are skipped, so the first failure is the
        // one reported.
        if (handle && result.isOk())
            result = store.resolve(handle, target);
        return target;
    }
};

struct Outbound {
    template <class T>
    AttributeValue operator()(const T& value) const {
        return value;
    }

    template <class T>
    AttributeValue operator()(const std::vector<T>& values) const {
        return values.empty() ? ArrayPtr1<T>() : ArrayPtr1<T>(std::span(values));
    }

    AttributeValue operator()(const std::u16string& text) const { return textOf(text); }
    AttributeValue operator()(const StoredFixedArray& array) const { return array.values; }
    AttributeValue operator()(StoredObject* target) const { return handleOf(target); }

    AttributeValue operator()(const std::vector<StoredObject*>& targets) const {
        std::vector<PersistentHandle> handles;
        handles.reserve(targets.size());
        for (StoredObject* target : targets)
            handles.push_back(handleOf(target));
        return IPODynamicArray(handles);
    }

    static PersistentHandle handleOf(StoredObject* target) {
        return target != nullptr ? target->persistentHandle() : PersistentHandle();
    }
};

} // namespace

ZELResult_22_3 copyIn(const AttributeValue& value, const ObjectStore& store, StoredValue& stored) {
    ZELResult_22_3 result;
    // `stored` is overwritten even when the result is a failure, so check the result before using
    // it.
    stored = std::visit(Inbound{store, result}, value);
    return result;
}

AttributeValue copyOut(const StoredValue& stored) { return std::visit(Outbound{}, stored); }

std::span<StoredObject*> targetsOf(StoredValue& stored) {
    // The span points into `stored` itself, so writing through it changes the value, and assigning
    // to `stored` invalidates it. A single reference gives one entry, an array of a, null, b gives
    // three.
    if (auto* target = std::get_if<StoredObject*>(&stored))
        return {target, 1};
    if (auto* targets = std::get_if<std::vector<StoredObject*>>(&stored))
        return *targets;
    return {};
}

} // namespace ZEL::Host
