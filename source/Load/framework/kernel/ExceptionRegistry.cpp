#include "framework/kernel/ZELException.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace ZEL {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::vector<ZELException_22::Creator>> creators;
};

/// Built by the first registration, so it outlives every static object that registers.
Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void ZELException_22::registerCreator(const std::string& repositoryId, Creator creator) {
    const std::scoped_lock lock(registry().mutex);
    registry().creators[repositoryId].push_back(creator);
}

void ZELException_22::unregisterCreator(const std::string& repositoryId, Creator creator) {
    const std::scoped_lock lock(registry().mutex);
    auto& creators = registry().creators[repositoryId];
    if (const auto found = std::find(creators.begin(), creators.end(), creator); found != creators.end())
        creators.erase(found);
}

ZELException_22* ZELException_22::create(const std::string& repositoryId) {
    const std::scoped_lock lock(registry().mutex);
    const auto found = registry().creators.find(repositoryId);
    return found == registry().creators.end() || found->second.empty() ? nullptr : found->second.back()();
}

} // namespace ZEL
