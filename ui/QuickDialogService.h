#pragma once

#include "platform/MessageDialog.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <vector>

class QQmlEngine;
class QQmlComponent;

namespace Tolvane {

// Message dialogs as small modal windows of their own (as desktop message boxes are): the
// texts shown as plain text, one button per command, Enter for the default command, Escape for
// the cancel command. Closing the window any other way counts as the cancel command, or as no
// command when there is none. Showing never blocks the event loop.
class QuickDialogService final : public platform::DialogService {
public:
    explicit QuickDialogService(QQmlEngine* engine = nullptr);
    ~QuickDialogService() override;

    // The window the dialogs belong to (they stay in front of it); may be set later.
    void SetHostWindow(QWindow* window) { host_ = window; }

    QCoro::Task<std::optional<platform::UICommand>>
    ShowAsync(platform::MessageDialog dialog) override;

    // The command a dialog ends with when its window reports `index`: a button's index, or -1
    // for a close without a button.
    static std::optional<platform::UICommand> ResultFor(const platform::MessageDialog& dialog,
                                                        int index);

private:
    std::unique_ptr<QQmlEngine> ownEngine_;
    QQmlEngine* engine_;
    std::unique_ptr<QQmlComponent> component_;
    QPointer<QWindow> host_;
    // Closed dialog windows waiting to be deleted; they go before the engine that made them.
    std::vector<QPointer<QObject>> closed_;
};

// The bridge between one dialog window and the service: the window reports how it closed.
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
