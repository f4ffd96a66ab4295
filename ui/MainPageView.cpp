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
#include <QQuickItem>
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

// The nearest scrolling area around `item` that the gamepad must engage to get into, or whose
// engagement holds it; null: none.
QQuickItem* EngagementArea(QQuickItem* item, const char* property) {
    for (QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        if (p->property(property).toBool()) {
            return p;
        }
    }
    return nullptr;
}

// Whether the item lies in a pop-up (a menu, a combo box's list): there the pad works the
// pop-up's own keys.
bool InPopup(const QQuickItem* item) {
    for (const QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        if (p->inherits("QQuickOverlay")) {
            return true;
        }
    }
    return false;
}

// A key press and release, to the window (as typed: the page's shortcuts, then the focused
// control and the items around it) or to one item alone.
void SendKey(QObject& target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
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
    connect(&page_.Window(), &platform::ui::CoreWindow::GamepadNavigationRequested, this,
            &MainPageView::NavigateByGamepad);
}

void MainPageView::NavigateByGamepad(platform::VirtualKey button) {
    QQuickItem* focused = view_->activeFocusItem();
    if (button == platform::VirtualKey::GamepadA) {
        QQuickItem* area = EngagementArea(focused, "engagementRequired");
        if (area != nullptr && area->property("engagementStop").value<QQuickItem*>() == focused) {
            QMetaObject::invokeMethod(area, "engage");
        } else if (focused != nullptr) {
            SendKey(*view_, Qt::Key_Space);
        }
        return;
    }
    const auto direction = platform::ui::FocusNavigationDirectionOf(button);
    if (!direction) {
        return;
    }
    using Direction = platform::ui::FocusNavigationDirection;
    const Qt::Key arrow = *direction == Direction::Up     ? Qt::Key_Up
                          : *direction == Direction::Down ? Qt::Key_Down
                          : *direction == Direction::Left ? Qt::Key_Left
                                                          : Qt::Key_Right;
    // Inside an engaged area the arrow goes to the focused control alone: what it does not use
    // must not reach the page around it (the tabs' own arrows), the focus stays inside.
    if (EngagementArea(focused, "focusEngaged") != nullptr) {
        SendKey(*focused, arrow);
        return;
    }
    if (InPopup(focused)) {
        SendKey(*view_, arrow);
        return;
    }
    // Down and right go on in the focus order, up and left back; an area that must be engaged is
    // met as its one stop.
    const bool forward = *direction == Direction::Down || *direction == Direction::Right;
    QQuickItem* from = focused != nullptr ? focused : view_->contentItem();
    QQuickItem* next = from;
    for (int guard = 0; guard < 1000; ++guard) {
        next = next->nextItemInFocusChain(forward);
        if (next == nullptr || next == from) {
            return;
        }
        if (QQuickItem* area = EngagementArea(next, "engagementRequired")) {
            if (area->isAncestorOf(from)) {
                continue; // leaving the area from its stop
            }
            next = area->property("engagementStop").value<QQuickItem*>();
            if (next == nullptr) {
                return;
            }
        }
        next->forceActiveFocus(Qt::TabFocusReason);
        return;
    }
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
