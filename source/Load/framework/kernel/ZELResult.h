#pragma once

#include "framework/kernel/Export.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ZEL {

/// The outcome of an operation: a code, 0 for success, and for a failure the details that explain it.
class ZEL_KERNEL_API ZELResult_22_3 {
public:
    ZELResult_22_3() = default;
    ZELResult_22_3(std::int32_t code, std::int32_t contextCode, std::int32_t messageId);
    ZELResult_22_3(const ZELResult_22_3& other);
    ZELResult_22_3(ZELResult_22_3&& other) noexcept : code_(other.code_), data_(std::exchange(other.data_, nullptr)) {}

    ZELResult_22_3& operator=(ZELResult_22_3 other) noexcept {
        code_ = other.code_;
        std::swap(data_, other.data_);
        return *this;
    }

    ~ZELResult_22_3() {
        if (data_ != nullptr)
            releaseDataReference();
    }

    /// A failure that one text explains.
    static ZELResult_22_3 failure(std::int32_t code, std::string text);

    bool isOk() const { return code_ == 0; }
    std::int32_t getResultCode() const { return code_; }
    std::int32_t getContextCode() const;
    std::int32_t getMessageId() const;
    std::vector<std::string> getParams() const;

    void addParam(std::string text);

    /// One line, after `indent` blanks: the code, and the parameters too if `detail` is above 0.
    std::string toString(int indent, int detail) const;

    /// Drops the details and keeps the code.
    void releaseDataReference() noexcept;

private:
    struct Data;

    std::int32_t code_ = 0;
    Data* data_ = nullptr; // Null for a plain success, which therefore costs nothing to return.
};

} // namespace ZEL
