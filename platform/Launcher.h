#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

// Opening an address with the desktop: web pages, mail links and system settings pages.
namespace platform {

inline constexpr std::chrono::milliseconds kLaunchTimeout{10000};

class Launcher {
public:
    virtual ~Launcher() = default;

    // Hands the address to the desktop and completes once it was handed over (not once the
    // page is shown), true on success. Bounded by kLaunchTimeout. Settings addresses of the
    // form "ms-settings:..." are the app's names for system settings pages; implementations
    // map them with ResolveLaunchTarget.
    virtual QCoro::Task<bool> LaunchUriAsync(QUrl uri) = 0;
};

// A program run with an argument vector (never through a shell).
struct LaunchCommand {
    QString program;
    QStringList arguments;
};

// Where an address goes on this desktop. "ms-settings:network-wifi" opens the desktop's Wi-Fi
// settings when a known settings program is installed (findProgram gives its path, or "" when
// it is missing); every other settings page, and the Wi-Fi page without such a program, opens
// the help page instead. Other addresses (https, mailto) go to xdg-open as they are.
LaunchCommand ResolveLaunchTarget(const QUrl& uri, const QUrl& helpPage,
                                  const std::function<QString(const QString&)>& findProgram);

// The real launcher: starts the resolved command detached.
class DesktopLauncher final : public Launcher {
public:
    explicit DesktopLauncher(QUrl helpPage);
    QCoro::Task<bool> LaunchUriAsync(QUrl uri) override;

private:
    QUrl helpPage_;
};

} // namespace platform
