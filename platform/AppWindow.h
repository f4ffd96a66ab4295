#pragma once

#include "platform/Subscribers.h"

#include <QString>

namespace platform {

// The app's one window and the frame inside it that shows a page. Made by the UI layer; the
// application object drives it at launch.
class AppWindow {
public:
    virtual ~AppWindow() = default;

    // Whether the frame already shows a page (a second launch reuses it).
    virtual bool HasPage() const = 0;
    // Makes the page of this type (its full name, such as "Tolvane.MainPage") and shows it in
    // the frame. False when the page could not be made or its markup could not be loaded.
    virtual bool Navigate(const QString& pageTypeName, const QString& parameter) = 0;
    // Shows the window and brings it to the front.
    virtual void Activate() = 0;

    // The user asked to close the window. The window stays open: the application decides when
    // the app ends (it first lets the page finish its suspension work).
    Subscribers<> CloseRequested;
};

} // namespace platform
