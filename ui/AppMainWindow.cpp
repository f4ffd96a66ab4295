/*
 * Builds the main page together with its view, shows the view's window and turns a close of that
 * window into a request that the app answers. Navigate creates page and view and moves them into
 * the members only once the markup has loaded; until then Activate does nothing. The dialogs get a
 * pointer to the view's window and the tray's callback a pointer to the page, both of which this
 * object keeps alive.
 */
#include "ui/AppMainWindow.h"

#include "platform/AppTheme.h"
#include "platform/LiveTile.h"
#include "platform/Platform.h"
#include "shell/AppData.h"
#include "ui/LiveTileTray.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickView>
#include <QTextStream>

namespace Tolvane {

AppMainWindow::AppMainWindow(platform::Platform& platform,
                             std::shared_ptr<QuickDialogService> dialogs)
    : platform_(platform), dialogs_(std::move(dialogs)) {}

AppMainWindow::~AppMainWindow() {
    // The tray's callback holds a bare pointer to the page, so the tray has to be gone before the
    // page is.
    tray_.reset();
    // The markup holds pointers to the page's elements: the view goes first.
    view_.reset();
    page_.reset();
}

bool AppMainWindow::Navigate(const QString& pageTypeName, const QString& /*parameter*/) {
    if (pageTypeName != AppData::mainPageTypeName) {
        return false;
    }
    auto page = std::make_unique<MainPage>(platform_);
    const bool dark =
        platform_.theme && platform_.theme->RequestedTheme() == platform::ApplicationTheme::Dark;
    auto view = std::make_unique<MainPageView>(*page, platform_.strings);
    view->SetDarkTheme(dark);
    // Page and view are still locals here: a markup that fails to load leaves the members as they
    // were, and both objects are destroyed on return, the view first.
    if (!view->Load()) {
        QTextStream(stderr) << view->Errors().join(QLatin1Char('\n')) << '\n';
        return false;
    }
    QQuickView& window = view->Window();
    window.setTitle(QStringLiteral("Tolvane"));
    window.setMinimumSize(QSize(static_cast<int>(MainPage::kMinimumWindowWidth),
                                static_cast<int>(MainPage::kMinimumWindowHeight)));
    window.installEventFilter(this);
    if (dialogs_) {
        dialogs_->SetDarkTheme(dark);
        dialogs_->SetHostWindow(&window);
        dialogs_->SetGamepads(platform_.gamepads);
    }
    page_ = std::move(page);
    view_ = std::move(view);
    page_->OnNavigatedTo();
    // The tray is made only for an updater that writes tiles to files, since it is given that
    // updater's directory.
    if (const auto* files = dynamic_cast<platform::FileTileUpdater*>(platform_.tileUpdater.get())) {
        const MainPage* shown = page_.get();
        tray_ = std::make_unique<LiveTileTray>(
            platform_,
            [shown]() -> std::optional<int> {
                const auto& connected =
                    shown->networkData ? shown->networkData->connectedItem : nullptr;
                if (!connected || !connected->Bssid()) {
                    return std::nullopt;
                }
                return connected->SignalBars();
            },
            files->Directory());
    }
    return true;
}

void AppMainWindow::Activate() {
    if (!view_) {
        return;
    }
    QWindow& window = view_->Window();
    // Also when it was minimised or lies under other windows (a second start asks for it).
    if (window.windowStates() & Qt::WindowMinimized) {
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    window.requestActivate();
}

bool AppMainWindow::eventFilter(QObject* watched, QEvent* event) {
    // view_ is still empty while Navigate sets the window up; events of that time pass through.
    if (view_ && watched == &view_->Window() && event->type() == QEvent::Close) {
        // The app decides when the window goes: it lets the page finish first.
        event->ignore();
        CloseRequested.Raise();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tolvane
