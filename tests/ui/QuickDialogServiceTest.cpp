/*
 * Shows dialogs in a real window, answers them by mouse, keys or gamepad, and compares the command
 * that comes back. ShowAsync is awaited in a small coroutine that stores the outcome in a Result,
 * so the test itself keeps running while the dialog is open. The tests wait for ShownDialog before
 * they send input, and for the Result after it. One service can be given several dialogs, which it
 * shows one after the other.
 */
#include "ui/QuickDialogService.h"
#include "fakes/FakeInputDevices.h"
#include "tests/ui/UiDriver.h"

#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Tolvane::QuickDialogService;
using Result = std::optional<std::optional<platform::UICommand>>;

// The default (0) and the cancel command (2) differ and the middle one is neither, so each answer
// tells which route produced it. The first command's label differs from its Id, so a mix-up of the
// two shows as well.
platform::MessageDialog ThreeCommands() {
    platform::MessageDialog dialog;
    dialog.Content = QStringLiteral("<b>Cafe</b> network");
    dialog.Title = QStringLiteral("Title");
    dialog.Commands = {platform::UICommand{QStringLiteral("Use it"), QStringLiteral("Use")},
                       platform::UICommand{QStringLiteral("Keep"), QStringLiteral("Keep")},
                       platform::UICommand{QStringLiteral("Later"), QStringLiteral("Later")}};
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = 2;
    return dialog;
}

TEST(QuickDialogServiceTest, EveryCloseGivesTheButtonOrTheCancelCommandOrNone) {
    auto dialog = ThreeCommands();
    EXPECT_EQ(QuickDialogService::ResultFor(dialog, 0).value().Id, "Use");
    // -1 stands for a close without a button and 7 lies beyond the three commands; both fall back
    // to index 2, "Later".
    EXPECT_EQ(QuickDialogService::ResultFor(dialog, -1).value().Id, "Later");
    EXPECT_EQ(QuickDialogService::ResultFor(dialog, 7).value().Id, "Later");
    // With no cancel index, or with 5, which names no command, there is nothing to fall back on
    // and the result is empty.
    dialog.CancelCommandIndex.reset();
    EXPECT_FALSE(QuickDialogService::ResultFor(dialog, -1).has_value());
    dialog.CancelCommandIndex = 5;
    EXPECT_FALSE(QuickDialogService::ResultFor(dialog, -1).has_value());
}

// Counts the keys that get past the dialog to the window's own handlers (the page's shortcuts
// listen there).
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            ++presses;
        }
        // Passes the event on, so counting does not change what the window does with it.
        return false;
    }
};

// A window standing in for the app's, with a dialog service drawing into it.
class DialogInWindow : public testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QQuickWindow>();
        window->resize(640, 480);
        window->setColor(Qt::white);
        // Qt asks the filter installed last first, so one added to the window later can hold a key
        // back before it is counted here.
        window->installEventFilter(&keys);
        window->show();
        service.SetHostWindow(window.get());
    }

    void Show(platform::MessageDialog dialog) {
        // Clears the previous outcome, or Answer would return at once with the old command.
        result.reset();
        // The lambda captures nothing: a coroutine's frame keeps its parameters, whereas captures
        // would end with the temporary lambda. The service and the result are held by reference
        // and must outlive the dialog, which is why they are members. A QCoro task starts at once
        // and runs on after the returned object is dropped, so Show does not wait.
        [](QuickDialogService& s, platform::MessageDialog d, Result& out) -> QCoro::Task<> {
            QCoro::Task<std::optional<platform::UICommand>> shown = s.ShowAsync(std::move(d));
            out = co_await std::move(shown);
        }(service, std::move(dialog), result);
    }

    // Gives null if no dialog appears within five seconds, so callers assert on it before they
    // send input.
    QQuickItem* Shown() {
        uidriver::WaitUntil([this] { return service.ShownDialog() != nullptr; }, 5000);
        return service.ShownDialog();
    }

    QString Answer() {
        // ASSERT cannot be used in a function that returns a value. After a timeout the code goes
        // on, so the next line tests both levels of the Result again.
        EXPECT_TRUE(uidriver::WaitUntil([this] { return result.has_value(); }, 5000));
        return result && *result ? (*result)->Id : QStringLiteral("(none)");
    }

    // A dialog still open at the end ends when the window goes, first: what it writes to
    // outlives it.
    KeyCounter keys;
    // Two levels: the outer one is empty until the dialog has ended, the inner one is empty if it
    // ended without a command.
    Result result;
    QuickDialogService service;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(DialogInWindow, IsDrawnInsideTheWindowReadableAndAsPlainText) {
    Show(ThreeCommands());
    QQuickItem* dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    // Showing returned at once: the event loop goes on while the dialog is open.
    EXPECT_FALSE(result.has_value());
    // The dialog is an item in the window's own scene and not a window of its own.
    EXPECT_EQ(dialog->parentItem(), window->contentItem());
    QQuickItem* title = uidriver::FindItem(dialog, QStringLiteral("messageDialogTitle"));
    QQuickItem* content = uidriver::FindItem(dialog, QStringLiteral("messageDialogContent"));
    QQuickItem* box = uidriver::FindItem(dialog, QStringLiteral("messageDialogBox"));
    ASSERT_TRUE(uidriver::IsShown(title) && uidriver::IsShown(content) && uidriver::IsShown(box));
    EXPECT_EQ(title->property("text").toString(), "Title");
    EXPECT_EQ(content->property("text").toString(), "<b>Cafe</b> network");
    EXPECT_EQ(content->property("textFormat").toInt(), Qt::PlainText);
    // Sized to its text, within the window.
    const QRectF boxArea = uidriver::SceneRect(box);
    EXPECT_TRUE(QRectF(0, 0, 640, 480).contains(boxArea));
    EXPECT_LT(boxArea.width(), 600);

    uidriver::Settle(200);
    const QImage image = window->grabWindow();
    // The dialog box is drawn (text, buttons, frame), the page behind it is dimmed, not black.
    EXPECT_GT(uidriver::Colours(image, boxArea.toRect()), 8);
    // A corner of a white window: undimmed it would be at the bright end of the scale, so a value
    // between 60 and 230 means darker but still visible.
    const double dimmed = uidriver::Brightness(image, QRect(0, 0, 40, 40));
    EXPECT_GT(dimmed, 60);
    EXPECT_LT(dimmed, 230);

    // Buttons are numbered from 0, so this is the second command.
    uidriver::Click(*window, uidriver::FindItem(dialog, QStringLiteral("messageDialogButton1")));
    EXPECT_EQ(Answer(), "Keep");
    // Waits because the item may go a little later than the answer comes.
    EXPECT_TRUE(uidriver::WaitUntil([this] { return service.ShownDialog() == nullptr; }));
}

TEST_F(DialogInWindow, IsAnsweredByKeysAndTheyGoToNothingElse) {
    // Focus starts on the default, index 0. Right and Space therefore press index 1, two Tabs
    // reach index 2, and Left from 0 wraps round to 2. Space presses the focused button, while
    // Return gives the default wherever the focus is.
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        const char* answer;
    } cases[] = {
        {"Enter gives the default", {Qt::Key_Return}, "Use"},
        {"Escape gives the cancel command", {Qt::Key_Escape}, "Later"},
        {"Space presses the focused (default) button", {Qt::Key_Space}, "Use"},
        {"Right moves to the next button", {Qt::Key_Right, Qt::Key_Space}, "Keep"},
        {"Tab twice reaches the last", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, "Later"},
        {"Left wraps round", {Qt::Key_Left, Qt::Key_Space}, "Later"},
        {"Enter stays the default after moving", {Qt::Key_Tab, Qt::Key_Return}, "Use"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Show(ThreeCommands());
        ASSERT_NE(Shown(), nullptr);
        // A shortcut key of the page does nothing while the dialog is up.
        uidriver::Key(*window, Qt::Key_3);
        EXPECT_FALSE(result.has_value());
        for (Qt::Key key : c.keys) {
            uidriver::Key(*window, key);
        }
        EXPECT_EQ(Answer(), c.answer);
        // The next round must not begin while the old item is still there, or Shown could return
        // it and the keys would go to the wrong dialog.
        EXPECT_TRUE(uidriver::WaitUntil([this] { return service.ShownDialog() == nullptr; }));
    }
    // The seven rounds sent 7 times Key_3 and 12 keys of their own, and none of these 19 reached
    // the counter.
    EXPECT_EQ(keys.presses, 0);
    // Once the dialog is gone the window's keys are its own again.
    uidriver::Key(*window, Qt::Key_3);
    // Also shows that the counter works, without which the zero above would prove little.
    EXPECT_EQ(keys.presses, 1);
}

TEST_F(DialogInWindow, IsAnsweredByAGamepad) {
    auto gamepads = std::make_shared<fakes::FakeGamepads>();
    service.SetGamepads(gamepads);
    Show(ThreeCommands());
    ASSERT_NE(Shown(), nullptr);
    // Cancels from any focus; in the second dialog the pad moves from index 0 to 1 and then
    // presses that button.
    gamepads->Press(platform::VirtualKey::GamepadB);
    EXPECT_EQ(Answer(), "Later");
    Show(ThreeCommands());
    ASSERT_NE(Shown(), nullptr);
    gamepads->Press(platform::VirtualKey::GamepadDPadRight);
    gamepads->Press(platform::VirtualKey::GamepadA);
    EXPECT_EQ(Answer(), "Keep");
}

TEST_F(DialogInWindow, WaitsForItsTurnAndForAWindow) {
    // A service that has no window yet. It needs its own coroutine, as Show is tied to the
    // fixture's service and result.
    QuickDialogService early;
    Result earlyResult;
    [](QuickDialogService& s, Result& out) -> QCoro::Task<> {
        QCoro::Task<std::optional<platform::UICommand>> shown = s.ShowAsync(ThreeCommands());
        out = co_await std::move(shown);
    }(early, earlyResult);
    // That nothing appears can only be shown by giving it time to appear.
    uidriver::Settle(100);
    EXPECT_EQ(early.ShownDialog(), nullptr);
    early.SetHostWindow(window.get());
    ASSERT_TRUE(uidriver::WaitUntil([&] { return early.ShownDialog() != nullptr; }));
    uidriver::Key(*window, Qt::Key_Escape);
    ASSERT_TRUE(uidriver::WaitUntil([&] { return earlyResult.has_value(); }));
    // The arrow reaches the inner optional; value() throws if the dialog ended without a command,
    // which fails the test.
    EXPECT_EQ(earlyResult->value().Id, "Later");

    // A second dialog of one service waits until the first is answered.
    Show(ThreeCommands());
    QQuickItem* first = Shown();
    Result second;
    [](QuickDialogService& s, Result& out) -> QCoro::Task<> {
        platform::MessageDialog dialog = ThreeCommands();
        dialog.Title = QStringLiteral("Second");
        QCoro::Task<std::optional<platform::UICommand>> shown = s.ShowAsync(std::move(dialog));
        out = co_await std::move(shown);
    }(service, second);
    uidriver::Settle(100);
    // Still the same item, so the second request has neither replaced the first dialog nor covered
    // it.
    EXPECT_EQ(service.ShownDialog(), first);
    uidriver::Key(*window, Qt::Key_Return);
    EXPECT_EQ(Answer(), "Use");
    // Both conditions are needed: the old item may linger after its answer, and there may be a
    // moment with no dialog between the two.
    ASSERT_TRUE(uidriver::WaitUntil(
        [&] { return service.ShownDialog() != nullptr && service.ShownDialog() != first; }));
    uidriver::Key(*window, Qt::Key_Escape);
    ASSERT_TRUE(uidriver::WaitUntil([&] { return second.has_value(); }));
    EXPECT_EQ(second->value().Id, "Later");
}

TEST_F(DialogInWindow, AWindowThatGoesEndsItsDialogWithTheCancelCommand) {
    Show(ThreeCommands());
    ASSERT_NE(Shown(), nullptr);
    // The coroutine is still waiting at this point. Losing the window has to resume it with the
    // cancel command, otherwise Answer would run into its timeout.
    window.reset();
    EXPECT_EQ(Answer(), "Later");
}

} // namespace
