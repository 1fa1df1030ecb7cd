#include "framework/kernel/ZELException.h"

#include <algorithm>
#include <iostream>

namespace ZEL {

ZELException_22::ZELException_22(const ZELException_22& other)
    : std::exception(other), text_(other.text_), origin_(other.origin_), onHeap_(other.onHeap_),
      thrown_(other.thrown_) {}

ZELException_22::~ZELException_22() = default;

const char* ZELException_22::what() const noexcept { return text_.c_str(); }

ZELResult_22_3 ZELException_22::log(bool withOrigin, int indent) const {
    std::clog << std::string(static_cast<std::size_t>(std::max(indent, 0)), ' ');
    if (withOrigin)
        std::clog << origin_ << ": ";
    std::clog << text_ << std::endl;
    return std::clog ? ZELResult_22_3{} : ZELResult_22_3::failure(1, "The log cannot be written");
}

void ZELException_22::copyData(const ZELException_22& source) {
    text_ = source.text_;
    origin_ = source.origin_;
}

ZELResult_22_3 ZELException_22::applyErrorPolicy(const std::string& where) {
    origin_ = where;
    return {};
}

void ZELException_22::dispose() { delete this; }

ZELTypeCode_22_3 ZELUserException_22::getTypeCode() const {
    return getCachedTypeCode_22_3("ZEL.ZELUserException", false);
}

void ZELUserException_22::throwit(const std::string& where) { throwCopy(*this, where); }

ZELUserException_22* ZELUserException_22::clone() const { return newCopy(*this); }

ZELSystemException_22::ZELSystemException_22(std::int32_t code, std::string text, bool onHeap)
    : ZELException_22(onHeap), code_(code) {
    setText(std::move(text));
}

ZELTypeCode_22_3 ZELSystemException_22::getTypeCode() const {
    return getCachedTypeCode_22_3("ZEL.ZELSystemException", false);
}

void ZELSystemException_22::throwit(const std::string& where) { throwCopy(*this, where); }

ZELSystemException_22* ZELSystemException_22::clone() const { return newCopy(*this); }

void ZELSystemException_22::copyData(const ZELException_22& source) {
    ZELException_22::copyData(source);
    if (const auto* same = dynamic_cast<const ZELSystemException_22*>(&source))
        code_ = same->code_;
}

void throwUserException(std::string text) {
    ZELUserException_22 exception(false);
    exception.setText(std::move(text));
    exception.throwit(defaultOrigin);
}

void throwSystemException(std::int32_t code, std::string text) {
    ZELSystemException_22 exception(code, std::move(text), false);
    exception.throwit(defaultOrigin);
}

void throwSystemException(const ZELResult_22_3& failure) {
    throwSystemException(failure.getResultCode(), failure.toString(0, 1));
}

} // namespace ZEL
