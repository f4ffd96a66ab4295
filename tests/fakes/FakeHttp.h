#pragma once

#include "platform/Http.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <coroutine>
#include <utility>
#include <vector>

namespace fakes {

// Canned replies by URL path, answered at once or held until the test releases them, so that a
// test can decide when (and in which order) a lookup's reply arrives.
class FakeHttp final : public platform::Http {
public:
    QCoro::Task<platform::HttpResult> GetStringAsync(QUrl url) override {
        requests.push_back(url);
        if (hold) {
            co_await Held{this};
        }
        const auto reply = replies.constFind(url.path());
        if (reply != replies.constEnd()) {
            co_return *reply;
        }
        platform::HttpFailure failure;
        failure.kind = platform::HttpFailureKind::Network;
        failure.detail = QStringLiteral("no route in the fake");
        co_return platform::HttpResult::Failure(failure);
    }

    void Reply(const QString& path, QString body) {
        replies.insert(path, platform::HttpResult::Success(std::move(body)));
    }
    void Fail(const QString& path, platform::HttpFailure failure) {
        replies.insert(path, platform::HttpResult::Failure(std::move(failure)));
    }
    void FailWithStatus(const QString& path, int status) {
        platform::HttpFailure failure;
        failure.kind = platform::HttpFailureKind::Status;
        failure.statusCode = status;
        Fail(path, failure);
    }

    std::size_t HeldCount() const { return held_.size(); }
    // Lets the oldest held request finish.
    void ReleaseOne() {
        if (held_.empty()) {
            return;
        }
        const std::coroutine_handle<> next = held_.front();
        held_.erase(held_.begin());
        next.resume();
    }
    void ReleaseAll() {
        while (!held_.empty()) {
            ReleaseOne();
        }
    }
    // How many requests went to this path.
    int CountOf(const QString& path) const {
        int count = 0;
        for (const QUrl& url : requests) {
            count += url.path() == path ? 1 : 0;
        }
        return count;
    }

    bool hold = false;
    QHash<QString, platform::HttpResult> replies;
    std::vector<QUrl> requests;

private:
    struct Held {
        FakeHttp* http;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { http->held_.push_back(handle); }
        void await_resume() const noexcept {}
    };

    std::vector<std::coroutine_handle<>> held_;
};

} // namespace fakes
