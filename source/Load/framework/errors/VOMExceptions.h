#pragma once

#include "framework/errors/ComponentException.h"

namespace ZEL::VOM {

template <class Self>
class CodedException : public ComponentException<Self, std::int32_t> {
public:
    using ComponentException<Self, std::int32_t>::ComponentException;

    std::int32_t getErrorCode() const { return this->field_; }
    void setErrorCode(std::int32_t code) { this->field_ = code; }
};

/// A failed result of the object model, with its code and text.
class VOMException final : public CodedException<VOMException> {
public:
    static constexpr const char* repositoryId = "ZEL.VOM.VOMException";
    using CodedException::CodedException;
};

class DependencyManagerException final : public CodedException<DependencyManagerException> {
public:
    static constexpr const char* repositoryId = "ZEL.VOM.DependencyManagerException";
    using CodedException::CodedException;
};

inline ZELException_22* createVOMException() { return new VOMException(true); }
inline ZELException_22* createDependencyManagerException() { return new DependencyManagerException(true); }

} // namespace ZEL::VOM
