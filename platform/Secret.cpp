#include "platform/Secret.h"

#include <QByteArray>
#include <algorithm>

namespace platform {

namespace {

// Overwrites memory in a way the optimiser may not drop as a dead store.
void SecureZero(void* data, std::size_t size) noexcept {
    volatile auto* bytes = static_cast<volatile unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = 0;
    }
}

} // namespace

Secret::Secret(QStringView text) {
    QByteArray bytes = text.toUtf8();
    utf8_.assign(bytes.cbegin(), bytes.cend());
    SecureZero(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

Secret::Secret(const Secret& other) : utf8_(other.utf8_) {}

Secret& Secret::operator=(const Secret& other) {
    if (this != &other) {
        Wipe();
        utf8_ = other.utf8_;
    }
    return *this;
}

Secret::Secret(Secret&& other) noexcept : utf8_(std::move(other.utf8_)) {
    other.utf8_.clear();
}

Secret& Secret::operator=(Secret&& other) noexcept {
    if (this != &other) {
        Wipe();
        utf8_ = std::move(other.utf8_);
        other.utf8_.clear();
    }
    return *this;
}

Secret::~Secret() {
    Wipe();
}

Secret Secret::TakeFrom(QString& text) {
    Secret secret(text);
    // detach first so that the overwrite hits this string's own buffer and no shared copy
    QChar* const data = text.data();
    SecureZero(data, static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
    return secret;
}

void Secret::Wipe() noexcept {
    if (!utf8_.empty()) {
        SecureZero(utf8_.data(), utf8_.size());
    }
    utf8_.clear();
    utf8_.shrink_to_fit();
}

} // namespace platform
