#pragma once

#include "framework/services/ZELITypeProvider.h"

namespace ZEL::VOM::generated {

/// The type list, which is the same in every binding.
class TypeProvider : public Framework::Scripting::ZELITypeProviderInterface {
public:
    void getTypes(ZELSequence<ZELTypeCode_22_3>& types) override;

protected:
    ~TypeProvider() = default;
};

} // namespace ZEL::VOM::generated
