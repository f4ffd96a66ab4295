#include "ui/QuickDialogService.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

using Tolvane::QuickDialogService;

platform::MessageDialog TwoCommands(std::optional<int> cancel) {
    platform::MessageDialog dialog;
    dialog.Content = QStringLiteral("<b>Cafe</b> network");
    dialog.Title = QStringLiteral("Title");
    dialog.Commands = {platform::UICommand{QStringLiteral("Use it"), QStringLiteral("Use")},
                       platform::UICommand{QStringLiteral("Keep"), QStringLiteral("Keep")}};
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = cancel;
    return dialog;
}

TEST(QuickDialogServiceTest, EveryCloseGivesTheButtonOrTheCancelCommandOrNone) {
    const auto withCancel = TwoCommands(1);
    EXPECT_EQ(QuickDialogService::ResultFor(withCancel, 0).value().Id, "Use");
    EXPECT_EQ(QuickDialogService::ResultFor(withCancel, -1).value().Id, "Keep");
    EXPECT_EQ(QuickDialogService::ResultFor(withCancel, 7).value().Id, "Keep");
    EXPECT_FALSE(QuickDialogService::ResultFor(TwoCommands(std::nullopt), -1).has_value());
    EXPECT_FALSE(QuickDialogService::ResultFor(TwoCommands(5), -1).has_value());
}

QQuickWindow* OpenDialogWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window);
            quick != nullptr && quick->isVisible() && quick->title() == QLatin1String("Title")) {
            return quick;
        }
    }
    return nullptr;
}

TEST(QuickDialogServiceTest, ClosingTheWindowRunsTheCancelCommandWithoutBlocking) {
    QuickDialogService service;
    std::optional<std::optional<platform::UICommand>> result;
    [](QuickDialogService& s, auto& out) -> QCoro::Task<> {
        QCoro::Task<std::optional<platform::UICommand>> shown = s.ShowAsync(TwoCommands(1));
        out = co_await std::move(shown);
    }(service, result);
    // Showing returned at once: the event loop goes on while the dialog is open.
    EXPECT_FALSE(result.has_value());
    QQuickWindow* window = nullptr;
    QDeadlineTimer deadline(5000);
    while (window == nullptr && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        window = OpenDialogWindow();
    }
    ASSERT_NE(window, nullptr);
    window->close();
    QDeadlineTimer settle(5000);
    while (!result.has_value() && !settle.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->Id, "Keep");
}

} // namespace
