/*
 * Builds, copies and prints results whose details sit in a separately allocated record that may be
 * absent. Each result owns its record alone, and without one the getters answer 0 or an empty
 * list.
 */
#include "framework/kernel/ZELResult.h"

#include <algorithm>

namespace ZEL {

struct ZELResult_22_3::Data {
    std::int32_t contextCode = 0;
    std::int32_t messageId = 0;
    std::vector<std::string> params;
};

ZELResult_22_3::ZELResult_22_3(std::int32_t code, std::int32_t contextCode, std::int32_t messageId)
    : code_(code), data_(new Data{contextCode, messageId, {}}) {}

// Copies the record itself, because two results sharing one would both delete it.
ZELResult_22_3::ZELResult_22_3(const ZELResult_22_3& other)
    : code_(other.code_), data_(other.data_ != nullptr ? new Data(*other.data_) : nullptr) {}

ZELResult_22_3 ZELResult_22_3::failure(std::int32_t code, std::string text) {
    // The code doubles as the message id: `failure(5, "x")` has context 0, message 5 and one
    // parameter.
    ZELResult_22_3 result(code, 0, code);
    result.addParam(std::move(text));
    return result;
}

std::int32_t ZELResult_22_3::getContextCode() const { return data_ != nullptr ? data_->contextCode : 0; }

std::int32_t ZELResult_22_3::getMessageId() const { return data_ != nullptr ? data_->messageId : 0; }

std::vector<std::string> ZELResult_22_3::getParams() const {
    return data_ != nullptr ? data_->params : std::vector<std::string>{};
}

void ZELResult_22_3::addParam(std::string text) {
    if (data_ == nullptr)
        data_ = new Data;
    data_->params.push_back(std::move(text));
}

std::string ZELResult_22_3::toString(int indent, int detail) const {
    std::string text(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    // Code 5 with parameter "x", indent 2 and detail 1 gives "  Error 5: x".
    text += isOk() ? "Success" : "Error " + std::to_string(code_);
    if (detail > 0) {
        for (const std::string& param : getParams())
            text += ": " + param;
    }
    return text;
}

// Nulls the pointer before the delete, so a repeated call does nothing.
void ZELResult_22_3::releaseDataReference() noexcept { delete std::exchange(data_, nullptr); }

} // namespace ZEL
