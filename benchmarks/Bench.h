#pragma once

#include "host/Application.h"
#include "interfaces/Loads.h"

#include <benchmark/benchmark.h>

namespace ZEL::Benchmarks {

using namespace VOM;

inline constexpr int smallModel = 1'000;
inline constexpr int largeModel = 100'000;

/// A benchmark that measures something other than its time per iteration reports it under this counter.
inline constexpr const char* figure = "figure";

/// A host with the component loaded and an empty model.
struct Client {
    Client() {
        static const Host::Component keptLoaded(PELLMARK_LIBRARY);
        host.loadComponent(PELLMARK_LIBRARY);
    }

    ObjectHandle create(const UnicodeString& typeName, const UnicodeString& name = {}) const {
        return factory->createTypedObject(typeName, name, model);
    }

    Host::Application host;
    const ObjectFactoryHandle factory = host.getObjectFactory();
    const ObjectHandle model = host.createModel(u"Model");
};

inline UnicodeString nameOf(std::int64_t number) { return fromUtf8("Load " + std::to_string(number)); }

} // namespace ZEL::Benchmarks
