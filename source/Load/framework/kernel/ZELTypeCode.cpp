/*
 * Keeps one table of type records, so that handles of the same type hold the same pointer and
 * compare equal. Queries by name and by id both end in `lookUp`. The table keeps a reference of
 * its own to each record, which therefore outlives the handles of its callers.
 */
#include "framework/kernel/ZELTypeCode.h"

#include "framework/kernel/ZELIServiceInterface.h"

#include <map>
#include <mutex>

namespace ZEL {
namespace {

ZELTypeCode_22_3 lookUp(const ZELUUID& id, const std::string& repositoryId, bool onlyIfKnown) {
    // Never destroyed: an array in a static object asks for its element type while the program ends.
    static auto& mutex = *new std::mutex;
    static auto& types = *new std::map<std::pair<ZELUUID, std::string>, ZELTypeCode_22_3>;

    // Covers both the search and the entry, so two threads asking for a new type get the same
    // record.
    const std::scoped_lock lock(mutex);
    // This enters an empty handle for an unknown key even if `onlyIfKnown` is set. Such an entry
    // still counts as unknown, and a later call can fill it.
    ZELTypeCode_22_3& code = types[{id, repositoryId}];
    if (!code && !onlyIfKnown)
        code = ZELTypeCode_22_3(std::make_shared<const ZELTypeObject>(ZELTypeObject{id, repositoryId}));
    return code;
}

} // namespace

ZELTypeCode_22_3 getCachedTypeCode_22_3(const std::string& repositoryId, bool onlyIfKnown) {
    return lookUp({}, repositoryId, onlyIfKnown);
}

void getCachedTypeCodeInit_22_3(std::uint64_t first, std::uint64_t second, ZELTypeCode_22_3& slot) {
    slot = lookUp({first, second}, {}, false);
}

ZELTypeCode_22_3 getTC_ZEL_ZELInt32_22_3() { return getCachedTypeCode_22_3("ZEL.ZELInt32", false); }
ZELTypeCode_22_3 getTC_ZEL_ZELInt64_22_3() { return getCachedTypeCode_22_3("ZEL.ZELInt64", false); }
ZELTypeCode_22_3 getTC_ZEL_ZELReal64_22_3() { return getCachedTypeCode_22_3("ZEL.ZELReal64", false); }
ZELTypeCode_22_3 getTC_ZEL_ZELInt32Sequence_22_3() { return getCachedTypeCode_22_3("ZEL.ZELInt32Sequence", false); }
ZELTypeCode_22_3 getTC_ZEL_ZELUStringSequence_22_3() { return getCachedTypeCode_22_3("ZEL.ZELUStringSequence", false); }
ZELTypeCode_22_3 getTC_ZEL_ZELIService_22_3() { return typeCodeOf<ZELIServiceInterface>(); }

} // namespace ZEL
