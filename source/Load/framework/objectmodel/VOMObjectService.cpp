/*
 * Files managers by type name in order of registration and passes unknown names on to an optional
 * fallback factory.
 */
#include "framework/objectmodel/VOMObjectService.h"

namespace ZEL::VOM {

VOMObjectService::~VOMObjectService() = default;

void VOMObjectService::setFallbackFactory(const ObjectFactoryHandle& factory) { fallback_ = factory; }

ZELSequence<UnicodeString> VOMObjectService::getAdaptedTypes() {
    ZELSequence<UnicodeString> typeNames;
    for (const Registration& registration : registrations_)
        typeNames.append(registration.typeName);
    return typeNames;
}

// The first registration of a name wins, so a second manager under the same name stays hidden.
// Without a match or a fallback the result is empty.
ManagerHandle VOMObjectService::getManager(const UnicodeString& typeName) {
    for (const Registration& registration : registrations_) {
        if (registration.typeName == typeName)
            return registration.manager;
    }
    return fallback_ ? fallback_->getManager(typeName) : ManagerHandle();
}

// Reaches only the managers filed so far; one added later keeps its own level, and the fallback is
// not told.
void VOMObjectService::setDebug(std::int64_t level) {
    debugLevel_ = level;
    for (const Registration& registration : registrations_)
        registration.manager->setDebug(level);
}

std::int64_t VOMObjectService::getDebug() { return debugLevel_; }

ZELResult_22_3 VOMObjectService::cleanup() {
    registrations_.clear();
    fallback_.reset();
    return {};
}

// The manager must not be empty, because its type name is read here.
void VOMObjectService::addManager(const ManagerHandle& manager) { addManagerForType(manager, manager->getTypeName()); }

void VOMObjectService::addManagerForType(const ManagerHandle& manager, const UnicodeString& typeName) {
    registrations_.push_back({typeName, manager});
}

} // namespace ZEL::VOM
