#include "app/Program.h"

#include "app/App.h"
#include "companions/LiveTileTasks.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/BackgroundTasks.h"
#include "platform/BuildConfig.h"
#include "platform/DeviceInfo.h"
#include "platform/DialogTracker.h"
#include "platform/EmailManager.h"
#include "platform/Http.h"
#include "platform/JsonSettingsContainer.h"
#include "platform/KeyboardCapabilities.h"
#include "platform/Launcher.h"
#include "platform/LiveTile.h"
#include "platform/OrientationLock.h"
#include "platform/PendingSettingsNotice.h"
#include "platform/Scheduler.h"
#include "platform/SdlGamepads.h"
#include "platform/Sound.h"
#include "platform/StringResources.h"
#include "platform/WiFiBackend.h"
#include "platform/linux/BackgroundTriggers.h"
#include "platform/linux/LinuxWiFiBackend.h"
#include "platform/linux/ScreenSaverDisplayRequest.h"
#include "platform/linux/SingleInstance.h"
#include "shell/AppData.h"
#include "shell/AppSettings.h"
#include "shell/DialogGuard.h"

#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <qcoro/qcorotask.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Tolvane {

namespace {

// Dialogs of a run without a window: there is nobody to answer, so every dialog closes at once
// without a command.
class NoDialogs final : public platform::DialogService {
public:
    QCoro::Task<std::optional<platform::UICommand>> ShowAsync(platform::MessageDialog) override {
        co_return std::nullopt;
    }
};

// SIGINT and SIGTERM end the app like closing its window. The handler only writes a byte; the
// event loop reads it.
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

std::unique_ptr<QSocketNotifier> WatchTerminationSignals(App& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [&app] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        app.ExitAsync();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return notifier;
}

void Report(const QString& text) {
    QTextStream(stderr) << text << '\n';
}

// A problem with the settings file, told in the window with one OK; told() runs once the dialog
// has been shown and closed.
QCoro::Task<> ShowSettingsDialog(std::shared_ptr<platform::DialogService> dialogs,
                                 std::shared_ptr<platform::StringResources> strings,
                                 QString titleKey, QString content,
                                 std::function<void()> told = {}) {
    platform::MessageDialog dialog;
    dialog.Title = strings->GetString(titleKey);
    dialog.Content = std::move(content);
    dialog.Commands = {
        {strings->GetString(QStringLiteral("MessageBoxButtonOk")), QStringLiteral("OK")}};
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = 0;
    auto showing = ShowGuardedDialog(*dialogs, std::move(dialog),
                                     [told = std::move(told)](const platform::UICommand&) {
                                         if (told) {
                                             told();
                                         }
                                     });
    co_await std::move(showing);
}

// A settings file that cannot be written is said once (the container calls this only when writes
// start failing; its log line says it on stderr or in the journal), and in the window when
// there is one.
void ReportSettingsProblems(const platform::Platform& platform, bool inWindow) {
    const auto settings =
        std::dynamic_pointer_cast<platform::JsonSettingsContainer>(platform.settings);
    if (!settings || !inWindow) {
        return;
    }
    // The platform outlives its settings container, which it owns; its strings are set later
    // (with the language), so they are looked up when needed.
    const platform::Platform* owner = &platform;
    settings->SetSaveProblemHandler([owner](const QString& problem) {
        if (owner->dialogs && owner->strings) {
            // Started and not awaited: the write that failed does not wait for the user.
            auto task =
                ShowSettingsDialog(owner->dialogs, owner->strings,
                                   QStringLiteral("MessageBoxSettingsNotSavedTitle"), problem);
            static_cast<void>(task);
        }
    });
}

// What the dialog says of the files set aside: each under what happened to it, whole files
// first.
QString MovedAsideText(const platform::StringResources& strings,
                       const std::vector<platform::JsonSettingsContainer::MovedAside>& moved) {
    const QString wholeFile = QStringLiteral("MessageBoxSettingsMovedAside");
    const QString entries = QStringLiteral("MessageBoxSettingsEntriesMovedAside");
    const QString values = QStringLiteral("MessageBoxSettingsValuesMovedAside");
    QStringList sections;
    for (const QString* says : {&wholeFile, &entries, &values}) {
        QStringList paths;
        for (const platform::JsonSettingsContainer::MovedAside& one : moved) {
            if ((one.valuesReplaced ? &values : one.entriesOnly ? &entries : &wholeFile) == says) {
                paths << one.path;
            }
        }
        if (!paths.isEmpty()) {
            sections << strings.GetString(*says) + QStringLiteral("\n\n") +
                            paths.join(QLatin1Char('\n'));
        }
    }
    return sections.join(QStringLiteral("\n\n"));
}

} // namespace

Program::Arguments Program::ParseArguments(const QStringList& arguments) {
    Arguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--background-task")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                parsed.error = QStringLiteral("--background-task needs the name of a task");
                return parsed;
            }
            parsed.backgroundTask = arguments[++i];
        }
        // Everything else belongs to Qt (-platform, -style and the like).
    }
    return parsed;
}

platform::Platform Program::MakePlatform(bool withInputDevices) {
    platform::Platform platform;
    platform.scheduler = std::make_shared<platform::QtScheduler>();
    // Values the app cannot use are set aside as the file is read, before anything reads them.
    platform.settings = std::make_shared<platform::JsonSettingsContainer>(
        platform::JsonSettingsContainer::DefaultDirectory(), &AppSettings::CheckStoredValue);
    platform.deviceInfo = std::make_shared<platform::LinuxDeviceInfo>();
    platform.http = std::make_shared<platform::QtHttp>();
    platform.launcher =
        std::make_shared<platform::DesktopLauncher>(QUrl(AppData::websiteErrorMessages));
    const auto findProgram = [](const QString& program) {
        return QStandardPaths::findExecutable(program);
    };
    platform.mail = std::make_shared<platform::DesktopEmailManager>(
        platform.launcher, findProgram,
        [findProgram] { return platform::MailProgramForXdgEmail(findProgram); });
    platform.suspension = std::make_shared<platform::AppSuspension>(*platform.scheduler);
    platform.theme = std::make_shared<platform::AppTheme>();
    platform.theme->SetAccentColor(platform::PortalAccentColor());
    platform.displayRequest =
        std::make_shared<platform::ScreenSaverDisplayRequest>(QDBusConnection::sessionBus());
    platform.orientationLock = platform::FindOrientationLock();
    platform.tileUpdater = std::make_shared<platform::FileTileUpdater>();
    platform.backgroundTasks = std::make_shared<platform::FileBackgroundTaskRegistry>(
        platform::JsonSettingsContainer::DefaultDirectory());
    if (withInputDevices) {
        platform.gamepads = std::make_shared<platform::SdlGamepads>(*platform.scheduler);
        platform.keyboard = std::make_shared<platform::LinuxKeyboardCapabilities>();
        platform.sound = std::make_shared<platform::QtSoundOutput>();
    }
    AppData::EvaluateDeviceFamily(*platform.deviceInfo);
    InstallWiFi(platform);
    return platform;
}

void Program::KeepSettingsNoticePending(const platform::Platform& platform,
                                        const QString& stateFolder) {
    const auto settings =
        std::dynamic_pointer_cast<platform::JsonSettingsContainer>(platform.settings);
    if (!settings) {
        return;
    }
    const platform::JsonSettingsContainer::MovedAside moved = settings->LastMovedAside();
    if (!moved.path.isEmpty()) {
        platform::PendingSettingsNotice(stateFolder).Add(moved);
    }
}

// A settings file that could not be read was moved aside and the app goes on with defaults:
// without a word the user would only see the region pane come back. Said once, before the page's
// own dialogs, with where the files went so that they can be looked at or put back; a start-up
// whose defaults could not be saved is said here too.
void Program::TellSettingsMovedAside(const platform::Platform& platform,
                                     const QString& stateFolder) {
    if (!platform.dialogs || !platform.strings) {
        return;
    }
    const auto settings =
        std::dynamic_pointer_cast<platform::JsonSettingsContainer>(platform.settings);
    std::vector<platform::JsonSettingsContainer::MovedAside> moved;
    if (settings) {
        if (platform::JsonSettingsContainer::MovedAside own = settings->LastMovedAside();
            !own.path.isEmpty()) {
            moved.push_back(std::move(own));
        }
    }
    const platform::PendingSettingsNotice pending(stateFolder);
    const std::vector<platform::JsonSettingsContainer::MovedAside> earlier = pending.All();
    for (const platform::JsonSettingsContainer::MovedAside& one : earlier) {
        if (std::none_of(moved.begin(), moved.end(),
                         [&one](const auto& other) { return other.path == one.path; })) {
            moved.push_back(one);
        }
    }
    QString titleKey = QStringLiteral("MessageBoxSettingsMovedAsideTitle");
    QString content;
    std::function<void()> told;
    if (!moved.empty()) {
        content = MovedAsideText(*platform.strings, moved);
        if (!earlier.empty()) {
            told = [pending, earlier] { pending.Forget(earlier); };
        }
    } else if (settings && !settings->LoadProblem().isEmpty()) {
        // Not even moved aside: nothing will be saved, which the container's words tell as
        // they do for a failed save.
        titleKey = QStringLiteral("MessageBoxSettingsNotSavedTitle");
        content = settings->LoadProblem();
    } else if (settings && !settings->SaveProblem().isEmpty()) {
        // The defaults written at start-up could not be saved: that happened before the
        // save-problem handler was there to say it.
        titleKey = QStringLiteral("MessageBoxSettingsNotSavedTitle");
        content = settings->SaveProblem();
    } else {
        return;
    }
    auto task =
        ShowSettingsDialog(platform.dialogs, platform.strings, titleKey, content, std::move(told));
    static_cast<void>(task);
}

void Program::InstallWiFi(platform::Platform& platform) {
    // NetworkManager, else nl80211, else the simulated building; TOLVANE_WIFI overrides.
    const platform::WiFiBackendChoice choice =
        platform::ParseWiFiBackendSelector(qEnvironmentVariable("TOLVANE_WIFI"));
    platform::InstallWiFiBackend(platform, choice);
}

int Program::RunBackgroundTask(int argc, char** argv, const QString& taskName) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    platform::Platform platform;
    try {
        platform = MakePlatform(false);
    } catch (const std::exception& error) {
        Report(QString::fromStdString(error.what()));
        return 2;
    }
    // What this run sets aside waits for the next window, which tells it: once as the settings
    // are read, and again at the end for a file spoilt while it ran.
    const QString stateFolder = platform::FileTileUpdater::DefaultDirectory();
    KeepSettingsNoticePending(platform, stateFolder);
    if (!Notifications::LiveTileTasks::IsTileTask(taskName)) {
        Report(QStringLiteral("There is no background task \"%1\"; the tasks are %2, %3 and %4.")
                   .arg(taskName, Notifications::LiveTileTasks::kConnectionStatusChanged,
                        Notifications::LiveTileTasks::kTime,
                        Notifications::LiveTileTasks::kUserPresent));
        return 2;
    }
    platform.dialogs = std::make_shared<NoDialogs>();
    App app(platform);
    app.SetBackgroundTileWork(std::make_shared<Notifications::LiveTileBackgroundWork>(platform));
    ReportSettingsProblems(platform, false);
    QCoro::waitFor(app.OnBackgroundActivated(BackgroundActivatedEventArgs{taskName}));
    KeepSettingsNoticePending(platform, stateFolder);
    return 0;
}

int Program::Main(int argc, char** argv, const UiHost& ui) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    }
    const Arguments parsed = ParseArguments(arguments);
    if (parsed.error) {
        Report(*parsed.error);
        return 2;
    }
    if (parsed.backgroundTask) {
        return RunBackgroundTask(argc, argv, *parsed.backgroundTask);
    }

    const std::unique_ptr<QCoreApplication> application = ui.makeApplication(argc, argv);
    // One app per session: a second start shows the running app's window and ends, so that
    // there is only ever one scan loop, one set of tile triggers and one settings writer.
    platform::SingleInstance::Options once;
    once.appId = QString::fromLatin1(platform::build::kAppId);
    platform::SingleInstance::Claimed claimed = platform::SingleInstance::Claim(once);
    switch (claimed.start) {
    case platform::SingleInstance::Start::HandedOver:
        return 0;
    case platform::SingleInstance::Start::NoAnswer:
        Report(QStringLiteral("Tolvane is already running but does not answer (%1).")
                   .arg(claimed.problem));
        return 1;
    case platform::SingleInstance::Start::Unguarded:
        Report(claimed.problem);
        break;
    case platform::SingleInstance::Start::First:
        break;
    }
    // After the app and its buzzer are gone, and before the application is.
    const auto settleSounds =
        qScopeGuard([] { platform::SettleSoundLoads(platform::kSoundLoadTimeout); });
    std::unique_ptr<LaunchedApp> launched;
    try {
        launched = Launch(ui);
    } catch (const NavigationFailedError& error) {
        Report(QString::fromStdString(error.what()));
        return 1;
    } catch (const std::exception& error) {
        // A bad TOLVANE_WIFI or scenario file: say what is wrong instead of starting blind.
        Report(QString::fromStdString(error.what()));
        return 2;
    }
    const std::unique_ptr<QSocketNotifier> terminationWatch =
        WatchTerminationSignals(*launched->app);
    if (claimed.instance) {
        // A launch while the app runs reuses its window and page, and brings it to the front.
        claimed.instance->ActivateRequested.Subscribe([&launched] {
            try {
                launched->app->OnLaunched(*launched->window, QString());
            } catch (const std::exception& error) {
                Report(QString::fromStdString(error.what()));
            }
        });
    }
    const int exitCode = QCoreApplication::exec();
    // No activation reaches the app while it is taken down.
    claimed.instance.reset();
    return exitCode;
}

LaunchedApp::LaunchedApp() = default;

LaunchedApp::~LaunchedApp() {
    // The window holds the page, which holds on to the app's platform: it goes first.
    window.reset();
    triggers.reset();
    app.reset();
    sleepWatcher.reset();
}

std::unique_ptr<LaunchedApp>
Program::Launch(const UiHost& ui, const std::function<void(platform::Platform&)>& adjust) {
    QCoreApplication::setApplicationName(QStringLiteral("tolvane"));
    auto launched = std::make_unique<LaunchedApp>();
    platform::Platform& platform = launched->platform;
    platform = MakePlatform(true);
    if (adjust) {
        adjust(platform);
    }
    const auto tracker = std::make_shared<platform::DialogTracker>(ui.makeDialogs());
    platform.dialogs = tracker;
    platform.dialogTracker = tracker;
    launched->sleepWatcher = std::make_unique<platform::LogindSleepWatcher>(*platform.suspension);

    launched->app = std::make_unique<App>(platform);
    ReportSettingsProblems(platform, true);
    TellSettingsMovedAside(platform, platform::FileTileUpdater::DefaultDirectory());
    App* app = launched->app.get();
    app->SetBackgroundTileWork(std::make_shared<Notifications::LiveTileBackgroundWork>(platform));
    // While the app runs, the tile's registered triggers activate it in this process.
    launched->triggers = std::make_unique<platform::BackgroundTriggers>(
        platform.backgroundTasks, *platform.scheduler,
        [app](QString taskName) { return app->OnBackgroundActivated({std::move(taskName)}); });
    launched->window = ui.makeWindow(platform);
    launched->app->OnLaunched(*launched->window, QString());
    return launched;
}

} // namespace Tolvane
