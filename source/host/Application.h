#pragma once

#include "host/Monitor.h"
#include "host/StoredForm.h"
#include "host/Units.h"
#include "host/loader/Component.h"

#include <optional>

namespace ZEL::Host {

class ObjectCore;
class ServiceRegistry;

/// A column of a real-real table.
struct TableColumn {
    ArrayPtr1<double> values;
    std::optional<FloatValue> units = {};
};

struct UpgradeOutcome {
    ZELResult_22_3 result;
    VOM::IVOMObjectSequence newObjects; ///< What replaces the object; empty if it was upgraded in place.
};

/// A small host that keeps its models in memory. Use one from one thread at a time.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() { shutDown(); }

    /// Loads a component, starts its service and makes its types available.
    /// The library stays loaded for as long as the returned object is kept, even beyond `shutDown`.
    Component loadComponent(const std::filesystem::path& path);

    /// Ends all objects and services. Handles that clients still hold stay valid, calls through them raise, and a
    /// component's library is closed when the last of its handles goes.
    void shutDown();

    VOM::ObjectFactoryHandle getObjectFactory() const { return factory_; }

    /// Raises if no service has that name.
    ZELIService getService(const std::string& name) const;

    ZELSmartPointer<VOM::IVOMModelInterface> createModel(const UnicodeString& name);
    VOM::CoordSystemHandle createCoordinateSystem(const UnicodeString& name, const VOM::ObjectHandle& parent,
                                                  std::int64_t systemId);
    VOM::RegionHandle createRegion(const UnicodeString& name, const VOM::ObjectHandle& parent);
    ZELSmartPointer<VOM::IVOMRealRealTableInterface> createRealRealTable(const UnicodeString& name,
                                                                         const VOM::ObjectHandle& parent,
                                                                         const TableColumn& x, const TableColumn& y);

    /// Puts an object into the store as reading a file would: without a binding, and not yet upgraded.
    VOM::DynamicPersistentHandle storeObject(const StoredForm& form);

    /// Asks an object to upgrade itself from the version it was stored with. Ask once: each call converts anew.
    UpgradeOutcome upgrade(const VOM::PersistentHandle& object);

    /// An empty monitor removes the present one.
    void setMonitor(Monitor monitor);

private:
    VOM::ObjectHandle createHostObject(const StoredForm& form);

    // Each handle owns the object that the reference before it names.
    ObjectCore& core_;
    VOM::ObjectFactoryHandle factory_;
    ServiceRegistry& registry_;
    ZELSmartPointer<Framework::ZELIServicePublisherInterface> publisher_;
};

} // namespace ZEL::Host
