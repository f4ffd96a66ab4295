#include "ui/MainPageView.h"

#include "platform/ui/QmlRegistration.h"
#include "platform/ui/QmlStrings.h"
#include "ui/MainPage.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>
#include <QResizeEvent>
#include <algorithm>

namespace Tolvane {

namespace {

// Without a GPU render node this user may open, OpenGL can only be a software rasteriser,
// which loads a compiler of some 60 MB and spreads every frame over a thread per core. Qt
// Quick's own software renderer draws this page for a fraction of that.
bool OnlySoftwareOpenGl() {
    const QDir dri(QStringLiteral("/dev/dri"));
    QFileInfoList nodes =
        dri.entryInfoList({QStringLiteral("renderD*")}, QDir::System | QDir::Readable);
    // NVIDIA's own driver may come without render nodes.
    nodes.append(QFileInfo(QStringLiteral("/dev/nvidiactl")));
    return std::none_of(nodes.begin(), nodes.end(), [](const QFileInfo& node) {
        return node.exists() && node.isReadable() && node.isWritable();
    });
}

} // namespace

void MainPageView::PrepareApplication() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    QQuickStyle::setStyle(QStringLiteral("Universal"));
    // A renderer the user chose stays.
    const bool chosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
                        qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        (!chosen && OnlySoftwareOpenGl())) {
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
    context->setContextProperty(QStringLiteral("nameScope"), &page_.Names());
    context->setContextProperty(QStringLiteral("strings"), strings_.get());
    context->setContextProperty(QStringLiteral("darkTheme"), darkTheme_);
    context->setContextProperty(QStringLiteral("pageColors"), &page_);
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
    page_.Window().ReportSize(view_->width(), view_->height());
    return true;
}

bool MainPageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_.get()) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (page_.Window().ReportKeyDown(key->key(), static_cast<int>(key->modifiers()))) {
                return true;
            }
        } else if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            page_.Window().ReportSize(resize->size().width(), resize->size().height());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Tolvane
