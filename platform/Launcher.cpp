/*
 * Turns an address into a program with arguments and starts it detached. The choice is made by a
 * free function that starts nothing itself and finds settings programs only through the callback
 * it is given. The launcher supplies the search of PATH, starts the result and tells the log how
 * it went.
 */
#include "platform/Launcher.h"
#include "platform/Logging.h"

#include <QProcess>
#include <QStandardPaths>
#include <array>

namespace platform {

namespace {

// Only the first argumentCount entries of arguments are passed on, so a null one never becomes an
// empty argument. The count must not exceed 2, beyond which at() throws.
struct SettingsProgram {
    const char* program;
    std::array<const char*, 2> arguments;
    int argumentCount;
};

// Wi-Fi settings of the common desktops, in the order they are tried.
constexpr std::array kWiFiSettingsPrograms{
    SettingsProgram{"gnome-control-center", {"wifi", nullptr}, 1},
    SettingsProgram{"systemsettings", {"kcm_networkmanagement", nullptr}, 1},
    SettingsProgram{"kcmshell6", {"kcm_networkmanagement", nullptr}, 1},
    SettingsProgram{"kcmshell5", {"kcm_networkmanagement", nullptr}, 1},
    SettingsProgram{"cinnamon-settings", {"network", nullptr}, 1},
    SettingsProgram{"nm-connection-editor", {nullptr, nullptr}, 0},
};

LaunchCommand OpenWithDesktop(const QUrl& uri) {
    return LaunchCommand{QStringLiteral("xdg-open"), {uri.toString(QUrl::FullyEncoded)}};
}

} // namespace

LaunchCommand ResolveLaunchTarget(const QUrl& uri, const QUrl& helpPage,
                                  const std::function<QString(const QString&)>& findProgram) {
    if (uri.scheme() != QLatin1String("ms-settings")) {
        return OpenWithDesktop(uri);
    }
    // "ms-settings:network-wifi" has no slashes after the colon, so QUrl gives the page name as
    // the whole path.
    if (uri.path() == QLatin1String("network-wifi")) {
        for (const SettingsProgram& candidate : kWiFiSettingsPrograms) {
            const QString path = findProgram(QString::fromLatin1(candidate.program));
            // The first program found wins: with only kcmshell5 and nm-connection-editor
            // installed, three lookups come back empty and the fourth gives kcmshell5's path with
            // "kcm_networkmanagement".
            if (path.isEmpty()) {
                continue;
            }
            LaunchCommand command{path, {}};
            for (int i = 0; i < candidate.argumentCount; ++i) {
                command.arguments << QString::fromLatin1(candidate.arguments.at(i));
            }
            return command;
        }
    }
    return OpenWithDesktop(helpPage);
}

namespace {
// Part of the key under which the log remembers a failure, so LogFailure and LogRecovered must
// both be given this same text.
constexpr const char* kNotStarted = "a page or program could not be opened";
} // namespace

DesktopLauncher::DesktopLauncher(QUrl helpPage) : helpPage_(std::move(helpPage)) {}

QCoro::Task<bool> DesktopLauncher::LaunchUriAsync(QUrl uri) {
    const LaunchCommand command = ResolveLaunchTarget(uri, helpPage_, [](const QString& program) {
        return QStandardPaths::findExecutable(program);
    });
    // detached start returns as soon as the program runs; it cannot outlast the time bound
    const bool started = QProcess::startDetached(command.program, command.arguments);
    if (started) {
        LogRecovered(lcDesktop(), kNotStarted);
    } else {
        // The program only: the address may carry a mail draft's text.
        LogFailure(lcDesktop(), QtWarningMsg, kNotStarted,
                   QStringLiteral("%1 could not be started").arg(command.program));
    }
    co_return started;
}

} // namespace platform
