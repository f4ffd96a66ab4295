#include "shell/Program.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    std::shared_ptr<Tolvane::QuickDialogService> dialogs;
    Tolvane::UiHost ui;
    ui.makeApplication = [](int& count, char** values) -> std::unique_ptr<QCoreApplication> {
        // A widget application, for the live tile's tray icon; the page itself is Qt Quick.
        auto application = std::make_unique<QApplication>(count, values);
        // The app ends itself when its window asks to close (after the page's last work).
        QGuiApplication::setQuitOnLastWindowClosed(false);
        Tolvane::MainPageView::PrepareApplication();
        return application;
    };
    ui.makeDialogs = [&dialogs]() -> std::shared_ptr<platform::DialogService> {
        dialogs = std::make_shared<Tolvane::QuickDialogService>();
        return dialogs;
    };
    ui.makeWindow =
        [&dialogs](platform::Platform& platform) -> std::unique_ptr<platform::AppWindow> {
        return std::make_unique<Tolvane::AppMainWindow>(platform, dialogs);
    };
    return Tolvane::Program::Main(argc, argv, ui);
}
