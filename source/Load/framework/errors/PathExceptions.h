#pragma once

#include "framework/errors/ComponentException.h"
#include "framework/kernel/StringUtility.h"

namespace ZEL::Util::SystemUtils {

template <class Self>
class PathException : public ComponentException<Self, UnicodeString> {
public:
    using ComponentException<Self, UnicodeString>::ComponentException;

    const UnicodeString& getPath() const { return this->field_; }
    void setPath(const UnicodeString& path) { this->field_ = path; }
};

class FileNoAccessException final : public PathException<FileNoAccessException> {
public:
    static constexpr const char* repositoryId = "ZEL.Util.SystemUtils.FileNoAccessException";
    using PathException::PathException;
};

class IncompatiblePathsException final : public PathException<IncompatiblePathsException> {
public:
    static constexpr const char* repositoryId = "ZEL.Util.SystemUtils.IncompatiblePathsException";
    using PathException::PathException;
};

inline ZELException_22* createFileNoAccessException() { return new FileNoAccessException(true); }
inline ZELException_22* createIncompatiblePathsException() { return new IncompatiblePathsException(true); }

} // namespace ZEL::Util::SystemUtils
