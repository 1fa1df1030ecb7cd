#pragma once

#include "interfaces/IVOMLoadDefinitionSet.h"
#include "loads/managers/TypedManager.h"

namespace ZEL::VOM {

inline constexpr ManagedType managedLoadDefinitionSet{
    .typeName = TypeNames::loadDefinitionSet,
    .creator = &ZELIPellmarkServiceAccess::getLoadDefinitionSet,
    .placement = Placement::InModel,
};

class LoadDefinitionSetManager final
    : public TypedManager<managedLoadDefinitionSet, IVOMLoadDefinitionSetManagerInterface> {
public:
    using TypedManager::TypedManager;

private:
    UnicodeString classNameToWrap(const ZELIService& object) override {
        const PersistentHandle persistent = getPFWPO("wrap", object);
        auto dynamic = tryNarrow<PersistenceFW::CAEData::IDynamicPersistentObjectInterface>(persistent);
        if (persistent && !dynamic && !persistent->getDerivedDPO(dynamic).isOk())
            fail("wrap", u"Unable to get derived DPO ");
        if (!dynamic)
            fail("wrap", u"Could not locate the DynamicPersistentObject that extends the input object.");
        return currentOrLegacyClassName(dynamic, TypeNames::legacyLoadDefinitionSet);
    }
};

} // namespace ZEL::VOM
