#pragma once

#include "framework/objectmodel/IVOMObject.h"

namespace ZEL::VOM {

/// Slots 117 to 128 of every object.
class IVOMDynamicObjectInterface : public IVOMObjectInterface {
public:
    using Base = IVOMObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMDynamicObject", {0xca55a4b1e7843dab, 0xae131a476d55067c}};

    /// Any attribute by its key, as one of the types of `AttributeValue`. Set flags are not touched.
    virtual void setAttribute(const UnicodeString& key, const ZELAny_22_3& value) = 0;
    virtual ZELAny_22_3 getAttribute(const UnicodeString& key) = 0;

    /// The same, but only for the dynamic arrays.
    virtual void setVariableArrayAttribute(const UnicodeString& key, const ZELAny_22_3& value) = 0;
    virtual ZELAny_22_3 getVariableArrayAttribute(const UnicodeString& key) = 0;

    virtual void setExternalBlobAttributeNamed(const UnicodeString& key, const UnicodeString& path,
                                               const UnicodeString& name) = 0;
    virtual void setExternalBlobSequenceAttributeNamed(const UnicodeString& key,
                                                       const ZELSequence<UnicodeString>& paths,
                                                       const ZELSequence<UnicodeString>& names) = 0;
    virtual void addExternalBlobSequenceAttributeNamed(const UnicodeString& key, const UnicodeString& path,
                                                       const UnicodeString& name) = 0;
    virtual void setExternalBlobAttribute(const UnicodeString& key, const UnicodeString& path) = 0;
    virtual void setExternalBlobSequenceAttribute(const UnicodeString& key,
                                                  const ZELSequence<UnicodeString>& paths) = 0;
    virtual void addExternalBlobSequenceAttribute(const UnicodeString& key, const UnicodeString& path) = 0;

    /// Lists the stored attributes on standard output.
    virtual void printAttributes() = 0;
    virtual void printAttributes2(std::int32_t indent) = 0;

protected:
    ~IVOMDynamicObjectInterface() = default;
};

/// An object that extends a core object, and so can have children and an id.
class IVOMExtendedCoreObjectInterface : public IVOMDynamicObjectInterface {
public:
    using Base = IVOMDynamicObjectInterface;
    static constexpr ZELInterfaceId interfaceId{"ZEL.VOM.IVOMExtendedCoreObject",
                                                {0xdfa365640a9f36d5, 0x96fc7ed771a5118a}};

protected:
    ~IVOMExtendedCoreObjectInterface() = default;
};

} // namespace ZEL::VOM
