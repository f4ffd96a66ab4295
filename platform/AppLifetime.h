#pragma once

namespace platform {

// The application's own lifetime, for the commands that close the app.
class AppLifetime {
public:
    virtual ~AppLifetime() = default;
    // Asks the application to exit once control returns to the event loop.
    virtual void Exit() = 0;
};

} // namespace platform

namespace platform {

// Quits the Qt application.
class QtAppLifetime final : public AppLifetime {
public:
    void Exit() override;
};

} // namespace platform
