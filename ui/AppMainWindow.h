#pragma once

#include "platform/AppWindow.h"

#include <QObject>
#include <memory>

namespace platform {
struct Platform;
}

namespace Tolvane {

class MainPage;
class MainPageView;
class QuickDialogService;
class LiveTileTray;

// The app's window: a frame that shows the main page (its markup, with the page's elements)
// and keeps the dialogs in front of it. Closing the window asks the app to end; the app ends
// it once the page has finished its suspension work.
class AppMainWindow final : public QObject, public platform::AppWindow {
    Q_OBJECT

public:
    AppMainWindow(platform::Platform& platform, std::shared_ptr<QuickDialogService> dialogs);
    ~AppMainWindow() override;

    bool HasPage() const override { return page_ != nullptr; }
    bool Navigate(const QString& pageTypeName, const QString& parameter) override;
    void Activate() override;

    MainPage* Page() const { return page_.get(); }
    MainPageView* View() const { return view_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Platform& platform_;
    std::shared_ptr<QuickDialogService> dialogs_;
    std::unique_ptr<MainPage> page_;
    std::unique_ptr<MainPageView> view_;
    // The live tile in the desktop's tray while the app runs.
    std::unique_ptr<LiveTileTray> tray_;
};

} // namespace Tolvane
