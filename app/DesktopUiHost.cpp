#include "app/DesktopUiHost.h"

#include "platform/BuildConfig.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

namespace Tolvane {

UiHost MakeDesktopUiHost() {
    // The window made last shows the dialogs made first.
    auto dialogs = std::make_shared<std::shared_ptr<QuickDialogService>>();
    UiHost ui;
    ui.makeApplication = [](int& count, char** values) -> std::unique_ptr<QCoreApplication> {
        // A widget application, for the live tile's tray icon; the page itself is Qt Quick.
        auto application = std::make_unique<QApplication>(count, values);
        // The app ends itself when its window asks to close (after the page's last work).
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The desktop ties the window to the desktop entry (and so to its name and icon) by the
        // app id on Wayland and by the WM class ("tolvane", from the program's name) on X11.
        QGuiApplication::setDesktopFileName(QString::fromLatin1(platform::build::kAppId));
        QGuiApplication::setWindowIcon(
            QIcon::fromTheme(QString::fromLatin1(platform::build::kAppId)));
        MainPageView::PrepareApplication();
        return application;
    };
    ui.makeDialogs = [dialogs]() -> std::shared_ptr<platform::DialogService> {
        *dialogs = std::make_shared<QuickDialogService>();
        return *dialogs;
    };
    ui.makeWindow =
        [dialogs](platform::Platform& platform) -> std::unique_ptr<platform::AppWindow> {
        return std::make_unique<AppMainWindow>(platform, *dialogs);
    };
    return ui;
}

} // namespace Tolvane
