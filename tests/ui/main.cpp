#include "platform/Sound.h"
#include "ui/MainPageView.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The markup tests load the real QML, which needs a GUI application; no display is needed
    // (and CI has none), also when the tests are only listed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A QApplication, as the app has (its tray icon needs one): QtTest's input helpers take the
    // application to be one when Qt Widgets is linked in.
    QApplication app(argc, argv);
    // As the app prepares itself: style, renderer types, software drawing without a display.
    Tolvane::MainPageView::PrepareApplication();
    const int result = RUN_ALL_TESTS();
    platform::SettleSoundLoads(platform::kSoundLoadTimeout);
    return result;
}
