#include "ui/MainPage.h"

#include "companions/PlaySound.h"
#include "platform/Platform.h"

namespace Tolvane {

MainPage::MainPage(platform::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform), nameScope_(new platform::ui::NameScope(this)),
      coreWindow_(new platform::ui::CoreWindow(this)) {
    InitializeComponent();
    // The page's own state, timers, engine and model (MainPageLifecycle.cpp).
    ConstructPageState();
}

MainPage::~MainPage() {
    // The display must not stay on after the app has gone.
    ReleaseDisplayRequest();
}

} // namespace Tolvane
