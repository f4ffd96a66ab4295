/*
 * Puts the page's markup on screen in a QQuickView and carries window events back to the page.
 * PrepareApplication comes first, then the constructor, SetDarkTheme and Load, because Load reads
 * the theme when it fills the QML context. From construction on, eventFilter passes key presses
 * and new sizes to the page's own window object.
 */
#include "ui/MainPageView.h"

#include "platform/ui/QmlRegistration.h"
#include "platform/ui/QmlStrings.h"
#include "ui/MainPage.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QResizeEvent>

namespace Tolvane {

void MainPageView::PrepareApplication() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    // Qt Quick Controls takes its style when first loaded, so this must run before any markup that
    // imports them.
    QQuickStyle::setStyle(QStringLiteral("Universal"));
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // The graphics API can only be chosen before the first QQuickWindow exists.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    platform::ui::RegisterQmlTypes();
}

MainPageView::MainPageView(MainPage& page, std::shared_ptr<const platform::StringResources> strings,
                           QObject* parent)
    : QObject(parent), page_(page),
      strings_(std::make_unique<platform::ui::QmlStrings>(std::move(strings))),
      view_(std::make_unique<QQuickView>()) {
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->setMinimumSize(QSize(360, 480));
    view_->installEventFilter(this);
}

MainPageView::~MainPageView() {
    // The markup holds pointers to the page's elements: it goes first.
    view_.reset();
}

bool MainPageView::Load() {
    errors_.clear();
    QQmlContext* context = view_->engine()->rootContext();
    // Set before setSource so that the markup's bindings find these names on their first
    // evaluation.
    context->setContextProperty(QStringLiteral("nameScope"), &page_.Names());
    context->setContextProperty(QStringLiteral("strings"), strings_.get());
    context->setContextProperty(QStringLiteral("darkTheme"), darkTheme_);
    view_->setSource(QUrl(QStringLiteral("qrc:/ui/qml/MainPage.qml")));
    if (view_->status() != QQuickView::Ready) {
        for (const auto& error : view_->errors()) {
            errors_.append(error.toString());
        }
        return false;
    }
    if (const QSize size = view_->initialSize(); size.isValid()) {
        view_->resize(size);
    }
    // Gives the page its starting size without waiting for a resize event.
    page_.Window().ReportSize(view_->width(), view_->height());
    return true;
}

bool MainPageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_.get()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key the page handled stops here; any other goes on to the view.
            if (page_.Window().ReportKeyDown(key->key(), static_cast<int>(key->modifiers()))) {
                return true;
            }
        } else if (event->type() == QEvent::Resize) {
            // Not consumed, so the view still resizes its root object.
            const auto* resize = static_cast<QResizeEvent*>(event);
            page_.Window().ReportSize(resize->size().width(), resize->size().height());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tolvane
