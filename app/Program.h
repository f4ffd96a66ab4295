#pragma once

#include "platform/AppSuspension.h"
#include "platform/AppWindow.h"
#include "platform/MessageDialog.h"
#include "platform/Platform.h"
#include "platform/linux/BackgroundTriggers.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace Tolvane {

// What the user interface contributes to a windowed start. The shell knows no UI toolkit: the
// executable hands these in.
struct UiHost {
    // The Qt application object of a windowed start (one that can show windows).
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)> makeApplication;
    // The dialog service; made after the application object.
    std::function<std::shared_ptr<platform::DialogService>()> makeDialogs;
    // The window that shows the app's pages; made once the platform is complete.
    std::function<std::unique_ptr<platform::AppWindow>(platform::Platform&)> makeWindow;
};

class App;

// The app as a windowed start brings it up: its platform (with the dialogs of the user
// interface), the App, its window with the page, and what watches the session. The process
// entry makes one and runs the event loop; tests start the app the same way.
struct LaunchedApp {
    platform::Platform platform;
    std::unique_ptr<platform::LogindSleepWatcher> sleepWatcher;
    std::unique_ptr<App> app;
    // Fires the live tile's registered background tasks in this process.
    std::unique_ptr<platform::BackgroundTriggers> triggers;
    std::unique_ptr<platform::AppWindow> window;

    LaunchedApp();
    LaunchedApp(const LaunchedApp&) = delete;
    LaunchedApp& operator=(const LaunchedApp&) = delete;
    ~LaunchedApp();
};

// The process entry.
class Program {
public:
    // What the command line asks for: a launch with the window, or one background task's
    // activation without any window (`--background-task NAME`, as a user timer runs it).
    struct Arguments {
        std::optional<QString> backgroundTask;
        // Set when the command line cannot be understood; the text says why.
        std::optional<QString> error;
    };
    static Arguments ParseArguments(const QStringList& arguments);

    // Starts the application and runs it to its end; the process's exit code.
    static int Main(int argc, char** argv, const UiHost& ui);

    // A windowed start once the application object exists: the platform of this machine, the
    // user interface's dialogs and window, the App launched into its first page. Throws with a
    // message for the user when the Wi-Fi choice is wrong, and NavigationFailedError when the
    // page cannot be shown. `adjust` may replace parts of the platform before the app sees it
    // (tests put a web without the internet in).
    static std::unique_ptr<LaunchedApp>
    Launch(const UiHost& ui, const std::function<void(platform::Platform&)>& adjust = {});

    // The platform of this machine without its user interface: settings, clock, Wi-Fi,
    // network facts, web access, launcher, device facts, suspension and input devices. The
    // texts are chosen by the App, the dialogs by the user interface.
    static platform::Platform MakePlatform(bool withInputDevices);
    // The Wi-Fi, radio and network-information backends that TOLVANE_WIFI asks for. Throws with
    // a message for the user when the selector or its scenario file is wrong.
    static void InstallWiFi(platform::Platform& platform);

    // A settings file that a run without a window set aside is told in the next window: the run
    // keeps it pending in the state folder.
    static void KeepSettingsNoticePending(const platform::Platform& platform,
                                          const QString& stateFolder);
    // Said once at a windowed start, before the page's own dialogs: every settings file set aside
    // by this start and by the runs without a window before it, in one dialog, or else settings
    // that cannot be saved. The pending ones are forgotten once the dialog has been shown.
    static void TellSettingsMovedAside(const platform::Platform& platform,
                                       const QString& stateFolder);

private:
    static int RunBackgroundTask(int argc, char** argv, const QString& taskName);
};

} // namespace Tolvane
