#pragma once

#include "platform/MessageDialog.h"
#include "platform/Subscribers.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

class QQmlEngine;
class QQmlComponent;

namespace platform {
class Gamepads;
}

namespace Tolvane {

// Message dialogs as modal overlays inside the app's window, over the page (so they are drawn
// and answered with or without a window manager): the texts shown as plain text, one button per
// command; Enter gives the default command, Escape (or a gamepad's B) the cancel command, Tab
// and the arrows move between the buttons, Space (or a gamepad's A) presses the one in focus.
// While a dialog is shown every key and click goes to it, none to the page. A dialog that goes
// without a button (its window closing) counts as the cancel command, or as no command when
// there is none. Showing never blocks the event loop; a dialog asked for before the window
// exists waits for it.
class QuickDialogService final : public QObject, public platform::DialogService {
    Q_OBJECT

public:
    explicit QuickDialogService(QObject* parent = nullptr);
    ~QuickDialogService() override;

    void SetHostWindow(QQuickWindow* window);
    // The theme the dialogs are drawn in, as the page is.
    void SetDarkTheme(bool dark) { darkTheme_ = dark; }
    void SetGamepads(std::shared_ptr<platform::Gamepads> gamepads);

    QCoro::Task<std::optional<platform::UICommand>>
    ShowAsync(platform::MessageDialog dialog) override;

    // The dialog on screen, or null.
    QQuickItem* ShownDialog() const { return shown_.data(); }

    // The command a dialog ends with when it reports `index`: a button's index, or -1 for a
    // close without a button.
    static std::optional<platform::UICommand> ResultFor(const platform::MessageDialog& dialog,
                                                        int index);

signals:
    void HostWindowChanged();
    void DialogFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HandleKey(int key);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQmlComponent> component_;
    QPointer<QQuickWindow> host_;
    bool darkTheme_ = false;
    QPointer<QQuickItem> shown_;
    std::shared_ptr<platform::Gamepads> gamepads_;
    platform::SubscriptionId gamepadSubscription_{};
};

// The bridge between one dialog item and the service: the item reports how it closed.
class DialogOutcome final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void Finish(int index) {
        if (!finished_) {
            finished_ = true;
            emit Finished(index);
        }
    }

signals:
    void Finished(int index);

private:
    bool finished_ = false;
};

} // namespace Tolvane
