#pragma once

#include "host/HostError.h"
#include "host/Monitor.h"
#include "host/store/StoredObject.h"

#include <map>
#include <optional>

namespace ZEL::Host {

/// Owns every object of a host, in memory.
class ObjectStore {
public:
    ObjectStore() = default;
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;
    ~ObjectStore() { close(); }

    /// A new object without a parent. Raises once the store is closed.
    StoredObject& create(const UnicodeString& className, const UnicodeString& name, bool extendsCore);

    /// Finds the object behind a handle; fails unless it is an object of this store that still exists.
    ZELResult_22_3 resolve(const ZELIService& handle, StoredObject*& object) const;

    GUIDDATA guidOf(const StoredObject& object) const { return {id_, object.id()}; }
    StoredObject* find(const GUIDDATA& guid) const;

    /// Deletes one object. References to it are emptied without notice, and its children lose their parent.
    void erase(StoredObject& object);

    /// Ends every object, and so releases every binding.
    void close();
    void requireOpen() const;

    void setMonitor(Monitor monitor) { monitor_ = std::move(monitor); }
    bool isMonitored() const { return static_cast<bool>(monitor_); }

    /// The result that the monitor imposes on an operation; none if it is to run.
    std::optional<ZELResult_22_3> consultMonitor(const HostOperation& operation) const;

private:
    std::uint64_t id_ = static_cast<std::uint64_t>(newInstanceID());
    bool closed_ = false;
    Monitor monitor_;
    std::map<std::uint64_t, DynamicPersistentHandle> objects_; // By id, and so by age.
    std::map<UnicodeString, std::shared_ptr<const UnicodeString>> classNames_;
};

} // namespace ZEL::Host
