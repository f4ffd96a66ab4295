#include "app/DesktopUiHost.h"

#include "ui/AppMainWindow.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QApplication>
#include <QGuiApplication>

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
