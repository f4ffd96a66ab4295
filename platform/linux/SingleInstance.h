#pragma once

#include "platform/Subscribers.h"

#include <QDBusConnection>
#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace platform {

// The app runs once per desktop session. The first start owns the app's id as a name on the
// session bus (or, where there is no session bus, a socket in the user's runtime folder) and
// answers an activation there; a later start asks it to show its window and ends.
class SingleInstance {
public:
    struct Options {
        // Reverse-DNS, such as "org.example.App": the bus name, and the object path made of it.
        QString appId;
        // The session bus by default.
        std::optional<QDBusConnection> bus;
        // For the socket when there is no bus; the user's XDG runtime folder by default.
        QString runtimeDirectory;
        // How long a later start waits for the first one to answer (it may still be starting).
        std::chrono::milliseconds timeout{20000};
    };

    enum class Start {
        First,      // this process owns the name and answers activations
        HandedOver, // the running app was asked to show its window: this process ends
        NoAnswer,   // the app is running but did not answer in time
        Unguarded,  // neither a bus nor a socket could be had: the start goes on as before
    };

    struct Claimed {
        Start start = Start::Unguarded;
        // Set for Start::First; lives as long as the app.
        std::unique_ptr<SingleInstance> instance;
        // What went wrong, for NoAnswer and Unguarded.
        QString problem;
    };

    // Claims the name, or asks its owner to activate. Blocks (bounded by the timeout) and is
    // called before the event loop runs; needs the application object.
    static Claimed Claim(const Options& options);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // A later start asked for the window. Raised on the event loop.
    Subscribers<> ActivateRequested;

    // org.freedesktop.Application on the bus; the object path of an app id.
    static constexpr const char* kInterface = "org.freedesktop.Application";
    static QString ObjectPathFor(const QString& appId);
    // The line a later start sends over the socket, and the answer it waits for.
    static constexpr const char* kActivateLine = "activate\n";
    static constexpr const char* kAnswerLine = "ok\n";

private:
    SingleInstance() = default;
    class BusObject;

    std::optional<QDBusConnection> bus_;
    QString busName_;
    QString objectPath_;
    std::unique_ptr<BusObject> busObject_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace platform
