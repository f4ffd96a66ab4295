#pragma once

#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

// Runs a task to its end in a nested event loop and hands back its result, or rethrows what it
// threw (QCoro::waitFor on its own never returns from a task that throws).
namespace linuxtest {

template <typename T>
QCoro::Task<std::optional<T>> Capture(QCoro::Task<T> task, std::exception_ptr& error) {
    try {
        co_return co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    co_return std::nullopt;
}

inline QCoro::Task<bool> CaptureVoid(QCoro::Task<> task, std::exception_ptr& error) {
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    co_return true;
}

template <typename T> T Await(QCoro::Task<T> task) {
    std::exception_ptr error;
    std::optional<T> result = QCoro::waitFor(Capture(std::move(task), error));
    if (error) {
        std::rethrow_exception(error);
    }
    return std::move(*result);
}

inline void Await(QCoro::Task<> task) {
    std::exception_ptr error;
    QCoro::waitFor(CaptureVoid(std::move(task), error));
    if (error) {
        std::rethrow_exception(error);
    }
}

} // namespace linuxtest
