/*
 * Opens a library, looks up its functions and closes it, with one set of helpers for Windows and
 * one for the other platforms. Closing can be put off: handles wait in a shared list until a
 * destructor runs with no exception in progress.
 */
#include "host/loader/SharedLibrary.h"

#include "framework/kernel/ZELException.h"
#include "host/HostError.h"

#include <mutex>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace ZEL::Host {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32

// This flag requires an absolute path, which `fullPath` provides.
void* openLibrary(const fs::path& path) { return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH); }
void closeLibrary(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
auto findSymbol(void* handle, const char* name) { return GetProcAddress(static_cast<HMODULE>(handle), name); }
std::string lastError() { return std::system_category().message(static_cast<int>(GetLastError())); }
bool isMapped(const fs::path& path) { return GetModuleHandleW(path.c_str()) != nullptr; }

#else

// RTLD_NOW makes an unresolved symbol fail here and not at a later call. RTLD_LOCAL keeps
// components that export the same names apart.
void* openLibrary(const fs::path& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void closeLibrary(void* handle) { dlclose(handle); }
auto findSymbol(void* handle, const char* name) { return dlsym(handle, name); }
// Call it only right after a failure: without a pending error dlerror returns null, from which no
// string can be made.
std::string lastError() { return dlerror(); }

bool isMapped(const fs::path& path) {
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD, so it has to be given back.
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

#endif

/// Absolute, so that a bare file name means that file and is not looked for along the system's search path.
fs::path fullPath(const fs::path& path) { return (fs::current_path() / path).make_preferred(); }

struct WaitingToClose {
    // Recursive, because closing a library runs its static destructors, and these may destroy
    // another `SharedLibrary` on the same thread.
    std::recursive_mutex mutex;
    std::vector<void*> handles;
};

/// Never destroyed: a host in a static object closes its libraries while the program ends.
WaitingToClose& waitingToClose() {
    static auto& instance = *new WaitingToClose;
    return instance;
}

} // namespace

SharedLibrary::SharedLibrary(fs::path path) : path_(std::move(path)), handle_(openLibrary(fullPath(path_))) {
    // Raising here means the destructor does not run, so a null handle never enters the list.
    if (handle_ == nullptr)
        refuse(lastError());
}

SharedLibrary::~SharedLibrary() {
    WaitingToClose& waiting = waitingToClose();
    const std::scoped_lock lock(waiting.mutex);
    waiting.handles.push_back(handle_);
    // An exception in progress may have its type or destructor in the library, and unloading that
    // code would break its handling.
    if (std::uncaught_exceptions() == 0 && !std::current_exception()) {
        // The list is emptied first, so a nested destructor cannot close the same handles twice.
        for (void* handle : std::exchange(waiting.handles, {}))
            closeLibrary(handle);
    }
}

bool SharedLibrary::isLoaded(const fs::path& path) { return isMapped(fullPath(path)); }

SharedLibrary::AnyFunction* SharedLibrary::find(const char* name) const {
    const auto symbol = findSymbol(handle_, name);
    if (symbol == nullptr)
        refuse(std::string("it does not export ") + name);
    return reinterpret_cast<AnyFunction*>(symbol);
}

void SharedLibrary::refuse(const std::string& reason) const {
    const std::u8string path = path_.u8string();
    throwSystemException(static_cast<std::int32_t>(HostError::CannotLoad),
                         "Cannot load \"" + std::string(path.begin(), path.end()) + "\": " + reason);
}

} // namespace ZEL::Host
