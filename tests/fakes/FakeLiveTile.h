/*
 * Provides sample tile data and in-memory replacements for the app tile and the background task
 * registry. The tile updater keeps the documents it receives, and the registry keeps registrations
 * and raises Changed after each successful call that edits them. Both throw a platform error while
 * their fail flag is set and then leave their lists as they were. Access requests can be suspended
 * until a test releases them.
 */
#pragma once

#include "companions/LiveTileNotification.h"
#include "platform/BackgroundTasks.h"
#include "platform/LiveTile.h"
#include "platform/PlatformError.h"

#include <coroutine>
#include <vector>

namespace fakes {

// A network tile's data as the tile tests use it: every field set, both rates given.
inline Tolvane::Notifications::TileData SampleTileData() {
    Tolvane::Notifications::TileData data;
    data.ssid = QStringLiteral("home");
    data.bssid = QStringLiteral("00:1A:2B:3C:4D:5E");
    data.vendor = QStringLiteral("Maker, DE");
    data.firstAddress = QStringLiteral("192.168.1.5");
    data.secondAddress = QStringLiteral("255.255.255.0");
    data.securityLabel = QStringLiteral("WPA2");
    data.encrypted = true;
    data.publicAddress = QStringLiteral("203.0.113.7");
    data.outboundRate = QStringLiteral("144");
    data.inboundRate = QStringLiteral("300");
    return data;
}

// The app's tile as a test sees it: every document handed over, in order, and the clears.
class FakeTileUpdater final : public platform::TileUpdater {
public:
    void EnableNotificationQueue(bool enable) override { queueEnabled = enable; }
    void Update(const platform::TileNotification& notification) override {
        if (fail) {
            throw platform::PlatformError("tile cannot be written");
        }
        sent.push_back(notification);
    }
    void Clear() override {
        // Counted even when clearing fails, so a test can tell an attempt from a success.
        ++clears;
        if (fail) {
            throw platform::PlatformError("tile cannot be cleared");
        }
        sent.clear();
    }

    // Holds only the documents since the last successful clear, which empties it.
    std::vector<platform::TileNotification> sent;
    int clears = 0;
    // Starts as true so that a test can see the queue being switched off.
    bool queueEnabled = true;
    bool fail = false;
};

// Registrations in memory; the access answer can be held until the test releases it.
class FakeBackgroundTaskRegistry final : public platform::BackgroundTaskRegistry {
public:
    QCoro::Task<platform::BackgroundAccessStatus> RequestAccessAsync() override {
        ++accessRequests;
        if (hold) {
            co_await Held{this};
        }
        // Read after the wait, so a test may still change the answer while the request is held.
        co_return status;
    }
    std::vector<platform::BackgroundTaskRegistration> AllTasks() const override { return tasks; }
    void Unregister(const QString& name, bool cancelTask) override {
        if (fail) {
            throw platform::PlatformError("registrations cannot be changed");
        }
        // Stays true once any call has asked to cancel the running task, whatever later calls
        // pass.
        cancelled = cancelled || cancelTask;
        // Removes every registration of that name; Changed is raised even if there was none.
        std::erase_if(tasks, [&name](const auto& task) { return task.Name == name; });
        Changed.Raise();
    }
    void Register(const platform::BackgroundTaskRegistration& registration) override {
        if (fail) {
            throw platform::PlatformError("registrations cannot be changed");
        }
        // Names are not checked for duplicates: registering one twice leaves two entries.
        tasks.push_back(registration);
        Changed.Raise();
    }
    // Lets every held access request answer, oldest first.
    void ReleaseAll() {
        std::vector<std::coroutine_handle<>> waiting;
        // A resumed caller may ask for access again and be held. Swapping the list out first keeps
        // this loop's iterators valid and leaves the new request for the next release.
        waiting.swap(held_);
        for (const std::coroutine_handle<> handle : waiting) {
            handle.resume();
        }
    }

    std::vector<platform::BackgroundTaskRegistration> tasks;
    platform::BackgroundAccessStatus status = platform::BackgroundAccessStatus::AlwaysAllowed;
    bool hold = false;
    bool fail = false;
    bool cancelled = false;
    int accessRequests = 0;

private:
    struct Held {
        FakeBackgroundTaskRegistry* owner;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { owner->held_.push_back(handle); }
        void await_resume() const noexcept {}
    };
    std::vector<std::coroutine_handle<>> held_;
};

} // namespace fakes
