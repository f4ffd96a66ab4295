#pragma once

#include "platform/VirtualKey.h"

#include <QObject>
#include <QStringList>
#include <memory>

class QQuickView;

namespace platform {
class StringResources;
}

namespace platform::ui {
class QmlStrings;
}

namespace Tolvane {

class MainPage;

// Shows a MainPage in a window: loads the page's markup, hands it the page's elements and the
// string resources, and tells the page's window of key presses and size changes.
class MainPageView : public QObject {
    Q_OBJECT

public:
    // Once, before any view is made: the Universal style, the renderer's types and the icon
    // font. Without a display (offscreen) the scene is drawn in software.
    static void PrepareApplication();

    MainPageView(MainPage& page, std::shared_ptr<const platform::StringResources> strings,
                 QObject* parent = nullptr);
    ~MainPageView() override;

    // Loads the markup; false (and Errors() says why) when it cannot be loaded.
    bool Load();
    QStringList Errors() const { return errors_; }

    QQuickView& Window() { return *view_; }
    // The theme the markup is drawn in; set before Load.
    void SetDarkTheme(bool dark) { darkTheme_ = dark; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void NavigateByGamepad(platform::VirtualKey button);

private:
    MainPage& page_;
    std::unique_ptr<platform::ui::QmlStrings> strings_;
    std::unique_ptr<QQuickView> view_;
    QStringList errors_;
    bool darkTheme_ = false;
};

} // namespace Tolvane
