#pragma once

#include "framework/errors/PathExceptions.h"
#include "framework/errors/VOMExceptions.h"

#include <array>

// Every source file that includes this registers the four creators while its library is loaded. A client that only
// wants to catch the exceptions includes their own headers, which register nothing.

namespace ZEL {

class CreatorRegistration {
public:
    CreatorRegistration(const char* repositoryId, ZELException_22::Creator creator)
        : repositoryId_(repositoryId), creator_(creator) {
        ZELException_22::registerCreator(repositoryId_, creator_);
    }

    CreatorRegistration(const CreatorRegistration&) = delete;
    CreatorRegistration& operator=(const CreatorRegistration&) = delete;
    ~CreatorRegistration() { ZELException_22::unregisterCreator(repositoryId_, creator_); }

private:
    const char* repositoryId_;
    ZELException_22::Creator creator_;
};

static const std::array<CreatorRegistration, 4> creatorRegistrations{{
    {VOM::DependencyManagerException::repositoryId, &VOM::createDependencyManagerException},
    {VOM::VOMException::repositoryId, &VOM::createVOMException},
    {Util::SystemUtils::FileNoAccessException::repositoryId, &Util::SystemUtils::createFileNoAccessException},
    {Util::SystemUtils::IncompatiblePathsException::repositoryId, &Util::SystemUtils::createIncompatiblePathsException},
}};

} // namespace ZEL
