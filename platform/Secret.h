#pragma once

#include <QDebug>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <span>
#include <vector>

namespace platform {

// A password held in memory only as long as it is needed: the buffer is overwritten when the
// value is destroyed, reassigned or wiped. It has no conversion to QString and no debug
// output, so it cannot end up in a log or a label by accident.
class Secret {
public:
    Secret() = default;
    explicit Secret(QStringView text);
    Secret(const Secret& other);
    Secret& operator=(const Secret& other);
    Secret(Secret&& other) noexcept;
    Secret& operator=(Secret&& other) noexcept;
    ~Secret();

    // Copies the text and overwrites the caller's copy, for taking a password out of an edit
    // control's QString without leaving it behind.
    static Secret TakeFrom(QString& text);

    bool IsEmpty() const { return utf8_.empty(); }
    std::size_t Size() const { return utf8_.size(); }
    // The password as UTF-8, for handing to the network service. Valid while this value lives.
    std::span<const char> Utf8() const { return utf8_; }

    void Wipe() noexcept;

private:
    std::vector<char> utf8_;
};

QDebug operator<<(QDebug debug, const Secret& secret) = delete;

// The password of a connect attempt. An empty password means an open network (used to join a
// hidden open network under a typed name).
struct PasswordCredential {
    Secret Password;
};

} // namespace platform
