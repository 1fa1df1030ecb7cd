#pragma once

#include "framework/services/ComponentEntry.h"
#include "host/loader/SharedLibrary.h"

namespace ZEL::Host {

/// A component's library and its three entry functions.
///
/// The library stays loaded while a copy of this object, the component's factory or any of its bindings is alive,
/// and is closed with the last of them.
class Component {
public:
    /// Raises an error that names the path and the reason if the file is not a component.
    explicit Component(const std::filesystem::path& path);

    /// Has the component publish its factories. Raises if it reports a failure.
    void start(const ZELSmartPointer<Framework::ZELIServicePublisherInterface>& publisher) const;

    std::string getInfo(const std::string& key) const { return info_(key); }
    void getServiceVersionTable(ZELSequence<std::string>& table) const { versionTable_(table); }

private:
    std::shared_ptr<SharedLibrary> library_;
    Framework::ComponentInit* init_;
    Framework::ComponentInfo* info_;
    Framework::ComponentVersionTable* versionTable_;
};

} // namespace ZEL::Host
