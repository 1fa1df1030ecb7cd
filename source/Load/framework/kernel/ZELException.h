#pragma once

#include "framework/kernel/ZELResult.h"
#include "framework/kernel/ZELTypeCode.h"

#include <exception>
#include <memory>
#include <string>

namespace ZEL {

/// The place that framework code names when it raises an exception.
inline constexpr const char* defaultOrigin = "ZELException";

/// The base of every exception of the framework. Raise one with `throwit`, which keeps its dynamic type.
class ZEL_KERNEL_API ZELException_22 : public std::exception {
public:
    using Creator = ZELException_22* (*)();

    ~ZELException_22() override;
    const char* what() const noexcept override;
    virtual ZELTypeCode_22_3 getTypeCode() const = 0;

    /// Throws a copy. An object that a creator made is deleted; a thrown copy of it never is.
    [[noreturn]] virtual void throwit(const std::string& where) = 0;

    /// Writes the text to the standard log stream.
    virtual ZELResult_22_3 log(bool withOrigin, int indent) const;

    /// A new copy. It belongs to the caller, unless it has the on-heap flag and is raised with `throwit`.
    virtual ZELException_22* clone() const = 0;

    virtual void copyData(const ZELException_22& source);

    void setText(std::string text) { text_ = std::move(text); }
    const std::string& getText() const { return text_; }
    bool isOnHeap() const { return onHeap_; }
    bool isThrown() const { return thrown_; }
    void setThrow() { thrown_ = true; }

    /// The policy of this kernel is to note where the exception was raised.
    ZELResult_22_3 applyErrorPolicy(const std::string& where);

    /// Registrations are counted: a creator stays until it has been unregistered as often.
    static void registerCreator(const std::string& repositoryId, Creator creator);
    static void unregisterCreator(const std::string& repositoryId, Creator creator);

    /// A new exception from the creator registered last under that id; null if there is none.
    static ZELException_22* create(const std::string& repositoryId);

    ZELException_22& operator=(const ZELException_22&) = delete;

protected:
    explicit ZELException_22(bool onHeap) : onHeap_(onHeap), ownsItself_(onHeap) {}
    ZELException_22(const ZELException_22& other);

    /// The body of every `throwit`.
    template <class Exception>
    [[noreturn]] static void throwCopy(Exception& exception, const std::string& where) {
        exception.applyErrorPolicy(where);
        if (!exception.ownsItself_) {
            exception.setThrow();
            throw Exception(exception);
        }
        Exception local(exception);
        exception.dispose();
        local.setThrow();
        throw Exception(local);
    }

    /// The body of every `clone`.
    template <class Exception>
    static Exception* newCopy(const Exception& exception) {
        auto copy = std::make_unique<Exception>(exception);
        copy->copyData(exception);
        copy->ownsItself_ = copy->onHeap_;
        return copy.release();
    }

private:
    void dispose();

    std::string text_;
    std::string origin_;
    bool onHeap_;
    bool ownsItself_ = false; // Unlike the on-heap flag, this does not pass to copies, wherever they may live.
    bool thrown_ = false;
};

/// An error in what a client asked for.
class ZEL_KERNEL_API ZELUserException_22 : public ZELException_22 {
public:
    explicit ZELUserException_22(bool onHeap) : ZELException_22(onHeap) {}

    ZELTypeCode_22_3 getTypeCode() const override;
    [[noreturn]] void throwit(const std::string& where) override;
    ZELUserException_22* clone() const override;
};

/// A failure of the framework or the host.
class ZEL_KERNEL_API ZELSystemException_22 : public ZELException_22 {
public:
    ZELSystemException_22(std::int32_t code, std::string text, bool onHeap);

    ZELTypeCode_22_3 getTypeCode() const override;
    [[noreturn]] void throwit(const std::string& where) override;
    ZELSystemException_22* clone() const override;
    void copyData(const ZELException_22& source) override;

    std::int32_t getCode() const { return code_; }

private:
    std::int32_t code_;
};

[[noreturn]] ZEL_KERNEL_API void throwUserException(std::string text);
[[noreturn]] ZEL_KERNEL_API void throwSystemException(std::int32_t code, std::string text);
[[noreturn]] ZEL_KERNEL_API void throwSystemException(const ZELResult_22_3& failure);

/// How the framework and the host raise a failed result.
inline void requireOk(const ZELResult_22_3& result) {
    if (!result.isOk())
        throwSystemException(result);
}

} // namespace ZEL
