#include "ui/QuickDialogService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantList>
#include <qcoro/qcorosignal.h>

namespace Tolvane {

namespace {

// The dialog window. Texts are shown as plain text: they may quote an SSID or a web reply.
constexpr const char* kDialogQml = R"QML(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    id: dialogWindow
    required property QtObject outcome
    required property string contentText
    required property string titleText
    required property var commandLabels
    required property int defaultIndex
    required property int cancelIndex

    title: titleText
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    minimumWidth: 320
    width: 440
    height: Math.max(160, layout.implicitHeight + 40)
    color: palette.window

    function finish(index) {
        outcome.Finish(index)
        dialogWindow.close()
    }
    onClosing: outcome.Finish(-1)

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialogWindow.defaultIndex >= 0
        onActivated: dialogWindow.finish(dialogWindow.defaultIndex)
    }
    Shortcut {
        sequence: "Escape"
        onActivated: dialogWindow.finish(dialogWindow.cancelIndex >= 0 ? dialogWindow.cancelIndex : -1)
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16
        Label {
            Layout.fillWidth: true
            text: dialogWindow.titleText
            textFormat: Text.PlainText
            font.pixelSize: 20
            wrapMode: Text.Wrap
            visible: text.length > 0
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: dialogWindow.contentText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Repeater {
                model: dialogWindow.commandLabels
                Button {
                    required property int index
                    required property string modelData
                    text: modelData
                    highlighted: index === dialogWindow.defaultIndex
                    onClicked: dialogWindow.finish(index)
                }
            }
        }
    }
}
)QML";

} // namespace

QuickDialogService::QuickDialogService(QQmlEngine* engine)
    : ownEngine_(engine == nullptr ? std::make_unique<QQmlEngine>() : nullptr),
      engine_(engine == nullptr ? ownEngine_.get() : engine) {}

QuickDialogService::~QuickDialogService() {
    for (const QPointer<QObject>& window : closed_) {
        delete window.data();
    }
}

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

QCoro::Task<std::optional<platform::UICommand>>
QuickDialogService::ShowAsync(platform::MessageDialog dialog) {
    if (!component_) {
        component_ = std::make_unique<QQmlComponent>(engine_);
        component_->setData(kDialogQml, QUrl(QStringLiteral("qrc:/tolvane/MessageDialog.qml")));
    }
    if (component_->isError()) {
        throw std::runtime_error(component_->errorString().toStdString());
    }
    QVariantList labels;
    for (const platform::UICommand& command : dialog.Commands) {
        labels.push_back(command.Label);
    }
    DialogOutcome outcome;
    const QVariantMap properties{
        {QStringLiteral("outcome"), QVariant::fromValue<QObject*>(&outcome)},
        {QStringLiteral("contentText"), dialog.Content},
        {QStringLiteral("titleText"), dialog.Title},
        {QStringLiteral("commandLabels"), labels},
        {QStringLiteral("defaultIndex"), dialog.DefaultCommandIndex.value_or(-1)},
        {QStringLiteral("cancelIndex"), dialog.CancelCommandIndex.value_or(-1)},
    };
    std::unique_ptr<QObject> object(component_->createWithInitialProperties(properties));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    if (window == nullptr) {
        throw std::runtime_error("the dialog window could not be made");
    }
    if (host_) {
        window->setTransientParent(host_);
    }
    window->show();
    window->requestActivate();
    const int index = co_await qCoro(&outcome, &DialogOutcome::Finished);
    window->hide();
    // The window goes once control is back in the event loop: it may be inside its own handler.
    QObject* closed = object.release();
    closed->deleteLater();
    std::erase_if(closed_, [](const QPointer<QObject>& window) { return window.isNull(); });
    closed_.emplace_back(closed);
    co_return ResultFor(dialog, index);
}

} // namespace Tolvane
