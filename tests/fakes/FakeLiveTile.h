#pragma once

#include "platform/BackgroundTasks.h"
#include "platform/LiveTile.h"
#include "platform/PlatformError.h"

#include <coroutine>
#include <vector>

namespace fakes {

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
        ++clears;
        if (fail) {
            throw platform::PlatformError("tile cannot be cleared");
        }
        sent.clear();
    }

    std::vector<platform::TileNotification> sent;
    int clears = 0;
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
        co_return status;
    }
    std::vector<platform::BackgroundTaskRegistration> AllTasks() const override { return tasks; }
    void Unregister(const QString& name, bool cancelTask) override {
        if (fail) {
            throw platform::PlatformError("registrations cannot be changed");
        }
        cancelled = cancelled || cancelTask;
        std::erase_if(tasks, [&name](const auto& task) { return task.Name == name; });
        Changed.Raise();
    }
    void Register(const platform::BackgroundTaskRegistration& registration) override {
        if (fail) {
            throw platform::PlatformError("registrations cannot be changed");
        }
        tasks.push_back(registration);
        Changed.Raise();
    }
    // Lets every held access request answer, oldest first.
    void ReleaseAll() {
        std::vector<std::coroutine_handle<>> waiting;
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
