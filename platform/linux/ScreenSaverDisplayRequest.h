#pragma once

#include "platform/DisplayRequest.h"
#include "platform/linux/DBusCalls.h"

#include <QString>
#include <memory>
#include <optional>

namespace platform {

// The display request on a desktop: an inhibit of the session's screen saver
// (org.freedesktop.ScreenSaver), held by its cookie until it is released.
class ScreenSaverDisplayRequest final : public DisplayRequest {
public:
    explicit ScreenSaverDisplayRequest(
        QDBusConnection bus, QString service = QStringLiteral("org.freedesktop.ScreenSaver"));
    ~ScreenSaverDisplayRequest() override;
    ScreenSaverDisplayRequest(const ScreenSaverDisplayRequest&) = delete;
    ScreenSaverDisplayRequest& operator=(const ScreenSaverDisplayRequest&) = delete;

    QCoro::Task<> RequestActive() override;
    QCoro::Task<> RequestRelease() override;
    void ReleaseNow() override;

    bool IsActive() const { return cookie_.has_value(); }

private:
    dbus::Service service_;
    std::optional<quint32> cookie_;
    // A call in flight may outlive the request object.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace platform
