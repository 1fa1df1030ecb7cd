#pragma once

#include "framework/objectmodel/VOMObject.h"

namespace ZEL::VOM {

/// An object whose values are named attributes of its persistent object.
///
/// An attribute that was never written reads as zero or empty; reading one as another type raises. The `notify` and
/// `index` of a reference are those of `ReferenceTracking`.
class VOM_BASE_API VOMDynamicObject : public VOMObject {
public:
    /// A full application's object model has uses for the two flags; this one has none.
    VOMDynamicObject(Framework::ZELIServiceAccess* access, const ManagerHandle& manager,
                     const DynamicPersistentHandle& persistentObject, ConstructOption option, bool /*recordsChanges*/,
                     bool /*extendsCore*/)
        : VOMObject(access, manager, persistentObject, option) {}

    UnicodeString getName();
    UnicodeString getNameWithGUID();
    UnicodeString getFullName();
    void setName(const UnicodeString& name);
    void setNameWithCount(UnicodeString& name);

    bool isDynamicObject() { return true; }
    PersistentHandle getCoreObject() { return {}; }
    PersistentHandle getDynObject() { return PersistentHandle(persistentObject().get()); }
    ZELSmartPointer<IContainerInterface> getContainer() { return storedParent(); }
    void removeBacklinksToMe() { cleanupBeforeDelete(); }

    // Single values
    void setInt32Attribute(const UnicodeString& key, std::int32_t value) { write(key, value); }
    void setInt64Attribute(const UnicodeString& key, std::int64_t value) { write(key, value); }
    void setUInt32Attribute(const UnicodeString& key, std::uint32_t value) { write(key, value); }
    void setUInt64Attribute(const UnicodeString& key, std::uint64_t value) { write(key, value); }
    void setReal64Attribute(const UnicodeString& key, double value) { write(key, value); }
    void setUStringAttribute(const UnicodeString& key, const UnicodeString& value) { write(key, value); }
    void setFloatValueAttribute(const UnicodeString& key, FloatValue value) { write(key, value); }
    std::int32_t getInt32Attribute(const UnicodeString& key) { return read<std::int32_t>(key); }
    std::int64_t getInt64Attribute(const UnicodeString& key) { return read<std::int64_t>(key); }
    std::uint32_t getUInt32Attribute(const UnicodeString& key) { return read<std::uint32_t>(key); }
    std::uint64_t getUInt64Attribute(const UnicodeString& key) { return read<std::uint64_t>(key); }
    double getReal64Attribute(const UnicodeString& key) { return read<double>(key); }
    UnicodeString getUStringAttribute(const UnicodeString& key) { return read<UnicodeString>(key); }
    FloatValue getFloatValueAttribute(const UnicodeString& key) { return read<FloatValue>(key); }

    /// Null `values` stores `count` empty ones.
    void setFloatValueFixedArrayAttribute(const UnicodeString& key, const FloatValue* values, std::size_t count);
    void getFloatValueFixedArrayAttribute(const UnicodeString& key, FloatValue* values, std::size_t count);

    // Dynamic arrays. Adding returns the position of the new element.
    using Int32Array = ArrayPtr1<std::int32_t>;
    using Int64Array = ArrayPtr1<std::int64_t>;
    using Real64Array = ArrayPtr1<double>;
    void setInt32DynamicArrayAttribute(const UnicodeString& key, const Int32Array& values) { write(key, values); }
    void setInt64DynamicArrayAttribute(const UnicodeString& key, const Int64Array& values) { write(key, values); }
    void setReal64DynamicArrayAttribute(const UnicodeString& key, const Real64Array& values) { write(key, values); }
    void setFloatValueDynamicArrayAttribute(const UnicodeString& key, const FloatValDynamicArray& values);
    Int32Array getInt32DynamicArrayAttribute(const UnicodeString& key) { return read<Int32Array>(key); }
    Int64Array getInt64DynamicArrayAttribute(const UnicodeString& key) { return read<Int64Array>(key); }
    Real64Array getReal64DynamicArrayAttribute(const UnicodeString& key) { return read<Real64Array>(key); }
    FloatValDynamicArray getFloatValueDynamicArrayAttribute(const UnicodeString& key);
    std::uint32_t addInt32DynamicArrayAttribute(const UnicodeString& key, std::int32_t value);
    std::uint32_t addInt64DynamicArrayAttribute(const UnicodeString& key, std::int64_t value);
    std::uint32_t addFloatValueDynamicArrayAttribute(const UnicodeString& key, FloatValue value);

    // References. One attribute can be reached as an object (VOM) and as a persistent object (PFW).
    void setVOMInfAttribute(const UnicodeString& key, const ObjectHandle& target, bool notify, std::uint64_t index);
    void setPFWInfAttribute(const UnicodeString& key, const PersistentHandle& target, bool notify, std::uint64_t index);
    ObjectHandle getVOMInfAttribute(const UnicodeString& key);
    PersistentHandle getPFWInfAttribute(const UnicodeString& key);

    /// The object for a stored reference, empty for an empty one. Raises if the factory yields none for a target:
    /// taking that for an empty reference would lose it.
    ObjectHandle wrapReference(const UnicodeString& key, const PersistentHandle& target);

    // Reference arrays, which keep empty entries and duplicates
    void setPOInfDynamicArrayAttribute(const UnicodeString& key, const IPODynamicArray& targets, bool notify,
                                       std::uint64_t index);
    IPODynamicArray getPOInfDynamicArrayAttribute(const UnicodeString& key);
    std::uint32_t addPOInfDynamicArrayAttribute(const UnicodeString& key, const PersistentHandle& target, bool notify,
                                                std::uint64_t index);
    void removePOInfDynamicArrayAttribute(const UnicodeString& key, std::uint64_t position, bool notify,
                                          std::uint64_t index);

    /// Removes every entry for `target` and returns where they were. `emptied` tells that no entry is left.
    ZELSequence<std::uint32_t> removePFWDynamicArrayReference(const UnicodeString& key, const PersistentHandle& target,
                                                              bool& emptied, bool notify);

    // Set flags
    void setAttributeSetFlag(std::uint8_t flag) { requireOk(stored().writeSetFlag(flag, true)); }
    void clearAttributeSetFlag(std::uint8_t flag) { requireOk(stored().writeSetFlag(flag, false)); }
    bool checkAttributeSetFlag(std::uint8_t flag);

    // Attributes of any type
    void setAttribute(const UnicodeString& key, const ZELAny_22_3& value);
    ZELAny_22_3 getAttribute(const UnicodeString& key);
    void setVariableArrayAttribute(const UnicodeString& key, const ZELAny_22_3& value);
    ZELAny_22_3 getVariableArrayAttribute(const UnicodeString& key);
    void printAttributes() { printAttributes2(0); }
    void printAttributes2(std::int32_t indent);

private:
    using Tracking = PersistenceFW::CAEData::ReferenceTracking;

    void write(const UnicodeString& key, const AttributeValue& value, Tracking tracking = {}) {
        requireOk(stored().writeAttribute(key, value, tracking));
    }

    template <class T>
    T read(const UnicodeString& key) {
        AttributeValue value(std::in_place_type<T>);
        requireOk(stored().readAttribute(key, value));
        return std::get<T>(std::move(value));
    }

    AttributeValue readAsStored(const UnicodeString& key);
    std::uint32_t append(const UnicodeString& key, const AttributeValue& element, Tracking tracking = {});
};

} // namespace ZEL::VOM
