#pragma once

#include "framework/objectmodel/ObjectModel.h"

#include <vector>

namespace ZEL::Host {

struct StoredAttribute {
    UnicodeString key;
    VOM::AttributeValue value; ///< For a reference, the target's `getDynObject()`.
    PersistenceFW::CAEData::ReferenceTracking tracking = {};
};

/// An object exactly as some version stored it. Nothing in it is checked against the rules of its class.
struct StoredForm {
    UnicodeString className;
    UnicodeString name = {};
    VOM::ObjectHandle parent = {};
    std::vector<StoredAttribute> attributes = {};
    std::vector<std::uint8_t> setFlags = {}; ///< The flags that are on.
    std::string versionText = {};
    std::uint32_t versionNumber = 0;
    bool extendsCore = true;
};

} // namespace ZEL::Host
