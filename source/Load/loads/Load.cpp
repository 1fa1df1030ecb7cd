#include "loads/Load.h"

#include "framework/errors/Errors.h"

namespace ZEL::VOM {
namespace {

const Attribute<UnicodeString> description{u"Description", SetFlag{0}};
const Reference<IVOMObjectInterface> variance{u"Variance", SetFlag{5}, Watch::No};

} // namespace

void Load::setDescription(const UnicodeString& text) { description.set(*this, text); }
UnicodeString Load::getDescription() { return description.get(*this); }
bool Load::checksetDescription() { return description.isSet(*this); }

void Load::clearsetDescription() {
    setDescription({});
    description.flag.turnOff(*this);
}

void Load::setVariance(const ObjectHandle& object) { variance.set(*this, object); }
ObjectHandle Load::getVariance() { return variance.get(*this); }
bool Load::checksetVariance() { return variance.isSet(*this); }
void Load::clearsetVariance() { variance.clear(*this); }

std::uint32_t Load::getId() {
    std::uint32_t id = 0;
    if (const PersistentHandle core = getCoreObject())
        throwIfFailed(core->getPersistentId(id));
    return id;
}

void Load::setId(std::uint32_t id) {
    if (const PersistentHandle core = getCoreObject())
        throwIfFailed(core->setPersistentId(id));
}

} // namespace ZEL::VOM
