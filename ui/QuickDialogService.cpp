/*
 * Shows message dialogs one at a time as items laid over the host window. ShowAsync is a
 * coroutine: it waits for a window and a free turn, builds the item from QML, sleeps until the
 * item's DialogOutcome reports an index, and has ResultFor turn that into a command. Keys from the
 * window's event filter and from the gamepads meet in HandleKey, which drops them while shown_ is
 * null. shown_ thus serves both as the pointer to the item and as the mark that the turn is taken.
 */
#include "ui/QuickDialogService.h"

#include "platform/Gamepad.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <qcoro/qcorosignal.h>

namespace Tolvane {

QuickDialogService::QuickDialogService(QObject* parent)
    : QObject(parent), engine_(std::make_unique<QQmlEngine>()) {}

QuickDialogService::~QuickDialogService() {
    // The handler captures this, and the shared gamepads may outlive the service, so the
    // subscription has to end here.
    if (gamepads_) {
        gamepads_->ButtonPressed.Unsubscribe(gamepadSubscription_);
    }
    // The dialog item was made by this service's engine: it goes first.
    delete shown_.data();
}

void QuickDialogService::SetHostWindow(QQuickWindow* window) {
    host_ = window;
    // Goes out for a null window too; ShowAsync tests host_ again on waking, so clearing the
    // window lets no dialog through.
    emit HostWindowChanged();
}

void QuickDialogService::SetGamepads(std::shared_ptr<platform::Gamepads> gamepads) {
    if (gamepads_) {
        gamepads_->ButtonPressed.Unsubscribe(gamepadSubscription_);
    }
    gamepads_ = std::move(gamepads);
    if (!gamepads_) {
        return;
    }
    gamepadSubscription_ = gamepads_->ButtonPressed.Subscribe([this](platform::VirtualKey key) {
        switch (key) {
        case platform::VirtualKey::GamepadA:
            HandleKey(Qt::Key_Space);
            break;
        case platform::VirtualKey::GamepadB:
            HandleKey(Qt::Key_Escape);
            break;
        case platform::VirtualKey::GamepadDPadLeft:
        case platform::VirtualKey::GamepadDPadUp:
            HandleKey(Qt::Key_Left);
            break;
        case platform::VirtualKey::GamepadDPadRight:
        case platform::VirtualKey::GamepadDPadDown:
            HandleKey(Qt::Key_Right);
            break;
        default:
            break;
        }
    });
}

// With two commands and cancel index 1, a reported 0 gives Commands[0], while -1 or 2 gives
// Commands[1]. Without a usable cancel index, -1 or 2 gives nullopt.
std::optional<platform::UICommand>
QuickDialogService::ResultFor(const platform::MessageDialog& dialog, int index) {
    const auto valid = [&](std::optional<int> i) {
        return i && *i >= 0 && static_cast<std::size_t>(*i) < dialog.Commands.size();
    };
    if (valid(index)) {
        return dialog.Commands[static_cast<std::size_t>(index)];
    }
    if (valid(dialog.CancelCommandIndex)) {
        return dialog.Commands[static_cast<std::size_t>(*dialog.CancelCommandIndex)];
    }
    return std::nullopt;
}

void QuickDialogService::HandleKey(int key) {
    if (shown_) {
        // The QML function is found by name at run time, so its name and single argument have to
        // match the markup.
        QMetaObject::invokeMethod(shown_.data(), "handleKey", Q_ARG(QVariant, key));
    }
}

bool QuickDialogService::eventFilter(QObject* watched, QEvent* event) {
    if (shown_ && watched == host_.data()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            HandleKey(static_cast<QKeyEvent*>(event)->key());
            return true;
        case QEvent::KeyRelease:
            // Releases are swallowed as well, or the page would see the release of a key whose
            // press it never got.
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

QCoro::Task<std::optional<platform::UICommand>>
QuickDialogService::ShowAsync(platform::MessageDialog dialog) {
    // One dialog at a time, in the window once there is one.
    while (!host_ || shown_) {
        if (!host_) {
            co_await qCoro(this, &QuickDialogService::HostWindowChanged);
        } else {
            co_await qCoro(this, &QuickDialogService::DialogFinished);
        }
    }
    if (!component_) {
        component_ = std::make_unique<QQmlComponent>(
            engine_.get(), QUrl(QStringLiteral("qrc:/ui/qml/MessageDialog.qml")));
    }
    if (component_->isError()) {
        throw std::runtime_error(component_->errorString().toStdString());
    }
    QVariantList labels;
    for (const platform::UICommand& command : dialog.Commands) {
        labels.push_back(command.Label);
    }
    // Lives in the coroutine's frame, so its address stays valid for the item while this call is
    // suspended.
    DialogOutcome outcome;
    const QVariantMap properties{
        {QStringLiteral("outcome"), QVariant::fromValue<QObject*>(&outcome)},
        {QStringLiteral("contentText"), dialog.Content},
        {QStringLiteral("titleText"), dialog.Title},
        {QStringLiteral("commandLabels"), labels},
        {QStringLiteral("defaultIndex"), dialog.DefaultCommandIndex.value_or(-1)},
        {QStringLiteral("cancelIndex"), dialog.CancelCommandIndex.value_or(-1)},
        {QStringLiteral("darkTheme"), darkTheme_},
    };
    QQuickWindow* const window = host_.data();
    QObject* made = component_->beginCreate(engine_->rootContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (item == nullptr) {
        delete made;
        throw std::runtime_error("the dialog could not be made");
    }
    // Set between beginCreate and completeCreate, so the bindings and completion handlers already
    // see these values.
    component_->setInitialProperties(item, properties);
    // A window that goes takes its dialog along; the dialog then ends without a button.
    item->setParent(window->contentItem());
    // The QObject parent above decides who deletes the item; this visual parent is what puts it in
    // the scene.
    item->setParentItem(window->contentItem());
    component_->completeCreate();
    // It covers the whole window, whatever its content item's own size.
    const auto cover = [item, window] { item->setSize(window->size()); };
    cover();
    connect(window, &QWindow::widthChanged, item, cover);
    connect(window, &QWindow::heightChanged, item, cover);
    // With outcome as the context object the connection ends with this call, so the deferred
    // deletion below cannot reach a dead outcome.
    connect(item, &QObject::destroyed, &outcome, [&outcome] { outcome.Finish(-1); });
    const QPointer<QQuickItem> focusBefore = window->activeFocusItem();
    // No co_await lies between the loop's test and this line, so two callers cannot both take the
    // turn.
    shown_ = item;
    window->installEventFilter(this);
    QMetaObject::invokeMethod(item, "start");

    const int index = co_await qCoro(&outcome, &DialogOutcome::Finished);

    if (host_) {
        host_->removeEventFilter(this);
    }
    if (shown_) {
        shown_->setVisible(false);
        // The item goes once control is back in the event loop: it may be inside its handler.
        shown_->deleteLater();
    }
    // Cleared before DialogFinished goes out: a woken caller that still found it set would go back
    // to waiting for a signal already spent.
    shown_ = nullptr;
    // Focus returns before the next caller wakes, so that caller's dialog records the page's item
    // as its focusBefore. The item may have been destroyed meanwhile, hence the QPointer.
    if (focusBefore) {
        focusBefore->forceActiveFocus(Qt::OtherFocusReason);
    }
    emit DialogFinished();
    co_return ResultFor(dialog, index);
}

} // namespace Tolvane
