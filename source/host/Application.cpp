/*
 * Ties an object core and a service registry into one host and puts stored objects into it. The
 * core is published as a service first, because components look it up when their own service
 * starts. Loading a component runs its start function, fetches its service from the registry by
 * the name the component reports, and gives that service to the core. Objects are first written to
 * the store in raw form and then bound through the core.
 */
#include "host/Application.h"

#include "host/ObjectCore.h"
#include "host/ServiceRegistry.h"
#include "host/TypeNames.h"
#include "host/objects/HostTypes.h"

namespace ZEL::Host {

using namespace VOM;

namespace {

// The units attribute and its flag are added together or not at all, so a column without units
// leaves no trace of them in the form.
void addColumn(StoredForm& table, const ColumnKeys& keys, const TableColumn& column) {
    table.attributes.push_back({keys.values, column.values});
    if (column.units) {
        table.attributes.push_back({keys.units, *column.units});
        table.setFlags.push_back(keys.unitsFlag);
    }
}

// The first write that is refused raises and leaves the object half filled. `storeObject` relies
// on that exception to erase it.
void fill(StoredObject& object, const StoredForm& form) {
    for (const StoredAttribute& attribute : form.attributes)
        requireOk(object.attributes.write(viewOf(attribute.key), attribute.value, attribute.tracking));
    for (const std::uint8_t flag : form.setFlags)
        object.setFlags[flag] = true;
    // Either part is enough: an empty text with the number 3 still records both.
    if (!form.versionText.empty() || form.versionNumber != 0) {
        object.extras().versionText = form.versionText;
        object.extras().versionNumber = form.versionNumber;
    }
}

} // namespace

// Each handle is initialized right after the reference it takes over, so the order of the members
// in the class matters. `start` makes further handles to the core and therefore has to wait until
// `factory_` holds it.
Application::Application()
    : core_(*new ObjectCore), factory_(&core_), registry_(*new ServiceRegistry), publisher_(&registry_) {
    core_.start();
    registry_.publishInstance(objectCoreServiceName, factory_);
}

Component Application::loadComponent(const std::filesystem::path& path) {
    // Checked first, so that a host that has shut down raises before it opens a library.
    core_.store().requireOpen();
    Component component(path);
    const std::string serviceName = component.getInfo("Name");
    component.start(publisher_);
    try {
        core_.addService(getService(serviceName));
    } catch (...) {
        // Left published, the name would stay taken, and a second attempt to load the component
        // would raise for that reason.
        registry_.unpublish(serviceName);
        throw;
    }
    return component;
}

// The core goes first, so services are still published while they clean up. The destructor calls
// this again after an explicit call, so both steps must bear being repeated.
void Application::shutDown() {
    core_.shutDown();
    registry_.unpublishAll();
}

ZELIService Application::getService(const std::string& name) const {
    ZELResult_22_3 result;
    ZELIService service = registry_.getService(name, {}, result);
    requireOk(result);
    return service;
}

ZELSmartPointer<IVOMModelInterface> Application::createModel(const UnicodeString& name) {
    return createHostObject({.className = modelTypeName, .name = name});
}

CoordSystemHandle Application::createCoordinateSystem(const UnicodeString& name, const ObjectHandle& parent,
                                                      std::int64_t systemId) {
    return createHostObject({.className = coordinateSystemTypeName,
                             .name = name,
                             .parent = parent,
                             .attributes = {{systemIdKey, systemId}},
                             .extendsCore = false});
}

RegionHandle Application::createRegion(const UnicodeString& name, const ObjectHandle& parent) {
    return createHostObject({.className = regionTypeName, .name = name, .parent = parent, .extendsCore = false});
}

ZELSmartPointer<IVOMRealRealTableInterface> Application::createRealRealTable(const UnicodeString& name,
                                                                             const ObjectHandle& parent,
                                                                             const TableColumn& x,
                                                                             const TableColumn& y) {
    // The form is filled in the order of the calls: x values, x units, y values, y units.
    StoredForm table{.className = realRealTableTypeName, .name = name, .parent = parent, .extendsCore = false};
    addColumn(table, xColumn, x);
    addColumn(table, yColumn, y);
    return createHostObject(table);
}

DynamicPersistentHandle Application::storeObject(const StoredForm& form) {
    StoredObject& object = core_.store().create(form.className, form.name, form.extendsCore);
    try {
        if (form.parent)
            requireOk(object.moveUnder(core_.resolve(form.parent->getDynObject()), true));
        fill(object, form);
    } catch (...) {
        // Whatever step failed, a partly built object must not remain in the store.
        core_.store().erase(object);
        throw;
    }
    return object.dynamicHandle();
}

UpgradeOutcome Application::upgrade(const PersistentHandle& object) {
    StoredObject& stored = core_.resolve(object);
    const ObjectHandle binding =
        core_.getManager(stored.className()) ? core_.getObjectForPersistentObject(object) : ObjectHandle();
    // The manager is looked up first because the core also binds classes it does not know, and
    // such a binding must not be asked to upgrade. A lookup that the monitor skips ends here as
    // well.
    if (!binding)
        return {failure(HostError::NotFound, toUtf8(u"No loaded component can upgrade a " + stored.className())), {}};
    UpgradeOutcome outcome;
    outcome.result =
        binding->objectUpgrade(stored.extras().versionText, stored.extras().versionNumber, object, outcome.newObjects);
    return outcome;
}

void Application::setMonitor(Monitor monitor) { core_.store().setMonitor(std::move(monitor)); }

ObjectHandle Application::createHostObject(const StoredForm& form) {
    return core_.getObjectForPersistentObject(storeObject(form));
}

} // namespace ZEL::Host
