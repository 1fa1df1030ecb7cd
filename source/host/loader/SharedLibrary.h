#pragma once

#include <filesystem>

namespace ZEL::Host {

/// An open dynamic library. All that the host does differently on Windows is behind this class.
class SharedLibrary {
public:
    /// Raises an error that names the path and the reason.
    explicit SharedLibrary(std::filesystem::path path);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Closes the library, unless an exception is under way: that may be of a class that lives in the library, so
    /// closing then waits for the next time that a library is closed.
    ~SharedLibrary();

    /// An exported function. Raises if there is none of that name.
    template <class Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(find(name));
    }

    /// Whether the library at that path is mapped into this process.
    static bool isLoaded(const std::filesystem::path& path);

private:
    using AnyFunction = void();

    AnyFunction* find(const char* name) const;
    [[noreturn]] void refuse(const std::string& reason) const;

    std::filesystem::path path_;
    void* handle_;
};

} // namespace ZEL::Host
