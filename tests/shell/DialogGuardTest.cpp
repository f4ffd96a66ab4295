/*
 * Drives guarded dialogs through a fake dialog service and checks who holds the one guard flag,
 * AppData::messageBoxAlreadyOpen, at each step. A test starts the dialog call inside Capture,
 * which runs until the dialog waits for an answer, then closes the dialog through the fake and
 * reads the Outcome. The flag is static, so the fixture resets it around each test. Both ways in
 * are covered: ShowGuardedDialog, which takes the guard itself, and ShowHeldDialog, which is
 * handed a DialogGuardHold and passes it on to the command handler.
 */
#include "shell/DialogGuard.h"
#include "fakes/FakeDialogService.h"
#include "shell/AppData.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using Tolvane::AppData;
using Tolvane::DialogGuardHold;
using Tolvane::ShowGuardedDialog;
using Tolvane::ShowHeldDialog;

// The second string of each pair is the id a handler receives, so Answer("Try again") names an id,
// not a label.
platform::MessageDialog Question(const QString& content) {
    platform::MessageDialog dialog;
    dialog.Content = content;
    dialog.Commands = {{QStringLiteral("Try again"), QStringLiteral("Try again")},
                       {QStringLiteral("Close"), QStringLiteral("Close app")}};
    // Index 1 is the second command, which is why dismissing the dialog yields the id "Close app".
    dialog.CancelCommandIndex = 1;
    return dialog;
}

// Awaits a guarded dialog and keeps what it ended with, so that a test can close the dialog
// and then look.
struct Outcome {
    // Empty until the task returns a value, and still empty if it throws, so comparing it with
    // false proves a refusal rather than an unfinished run.
    std::optional<bool> shown;
    std::exception_ptr error;
    bool done = false;
};

// Holds the outcome by reference across the suspension, so the Outcome has to be declared before
// the task and outlive it.
QCoro::Task<> Capture(QCoro::Task<bool> task, Outcome& outcome) {
    try {
        outcome.shown = co_await std::move(task);
    } catch (...) {
        // The exception is stored instead of rethrown, so a failing dialog still reaches the line
        // that sets done.
        outcome.error = std::current_exception();
    }
    outcome.done = true;
}

class DialogGuardTest : public ::testing::Test {
protected:
    // A test that stops early on a failed assertion can leave the static flag set, and the next
    // test's first dialog would then be dropped.
    void SetUp() override { AppData::messageBoxAlreadyOpen = false; }
    void TearDown() override { AppData::messageBoxAlreadyOpen = false; }

    fakes::FakeDialogService dialogs;
};

TEST_F(DialogGuardTest, ASecondDialogIsDroppedWhileOneIsOpen) {
    std::vector<QString> handled;
    const auto record = [&handled](const platform::UICommand& c) { handled.push_back(c.Id); };

    Outcome first;
    QCoro::Task<> firstRun = Capture(ShowGuardedDialog(dialogs, Question("first"), record), first);
    // A QCoro::Task starts running when it is called, so the dialog is already up here without an
    // event loop.
    ASSERT_TRUE(dialogs.IsShowing());
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen);

    Outcome second;
    QCoro::Task<> secondRun =
        Capture(ShowGuardedDialog(dialogs, Question("second"), record), second);
    // The refused call finishes at once, with no answer given to any dialog.
    EXPECT_TRUE(second.done);
    EXPECT_EQ(second.shown, false);
    EXPECT_EQ(dialogs.ShownCount(), 1U);
    // The refusal must not clear the flag, which still belongs to the first dialog.
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen);

    // Answering resumes the first coroutine before Answer returns, so its outcome can be read on
    // the next line.
    dialogs.Answer(QStringLiteral("Try again"));
    EXPECT_EQ(first.shown, true);
    EXPECT_EQ(handled, std::vector<QString>{QStringLiteral("Try again")});
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);

    // With the first one closed, the next one is shown.
    Outcome third;
    QCoro::Task<> thirdRun = Capture(ShowGuardedDialog(dialogs, Question("third"), record), third);
    EXPECT_EQ(dialogs.ShownCount(), 2U);
    EXPECT_EQ(dialogs.Last().Content, QStringLiteral("third"));
    dialogs.CloseWithoutCommand();
    // True means the dialog was shown, not that a command was chosen.
    EXPECT_EQ(third.shown, true);
}

// A claim lets go only of its own guard: once a clear (a resume) ended it, the guard belongs to
// whoever takes it next, and a dialog the old claim still wants to show is dropped.
TEST_F(DialogGuardTest, AnEndedClaimNeitherShowsNorFreesTheNextDialogsGuard) {
    // The guard can be claimed before there is any dialog to show.
    DialogGuardHold paused = DialogGuardHold::Take();
    ASSERT_TRUE(paused.Holds());
    EXPECT_FALSE(DialogGuardHold::Take().Holds()) << "a second claim while one holds";

    Tolvane::ClearDialogGuard();
    // The hold object still exists but has lost its claim, so whatever it does later must leave
    // the flag alone.
    EXPECT_FALSE(paused.Holds());
    // Declared outside the handler so that the claim moved into it survives the end of the dialog.
    DialogGuardHold kept;
    Outcome next;
    QCoro::Task<> nextRun =
        Capture(ShowHeldDialog(dialogs, Question("next"), DialogGuardHold::Take(),
                               [&kept](const platform::UICommand&, DialogGuardHold hold) {
                                   kept = std::move(hold); // work of the command goes on after it
                               }),
                next);
    ASSERT_EQ(dialogs.OpenCount(), 1U);

    Outcome late;
    // Passes on the ended claim while the next dialog is open. The handler is nullptr because a
    // dropped dialog has no command to report.
    QCoro::Task<> lateRun =
        Capture(ShowHeldDialog(dialogs, Question("late"), std::move(paused), nullptr), late);
    EXPECT_EQ(late.shown, false);
    EXPECT_EQ(dialogs.ShownCount(), 1U);
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen) << "the ended claim freed the guard";

    dialogs.Answer(QStringLiteral("Try again"));
    EXPECT_EQ(next.shown, true);
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen) << "the command's work still holds the guard";
    // The flag clears only now, after the dialog has closed and the handler has returned, because
    // the claim had moved into kept.
    kept.Release();
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
}

struct CloseCase {
    const char* name;
    std::function<void(fakes::FakeDialogService&)> close;
    bool handlerThrows;
    // The id the handler sees; nullopt when it is not called.
    std::optional<QString> handledId;
    // True when the awaited task is expected to end with an exception.
    bool fails;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class DialogGuardCloseTest : public DialogGuardTest,
                             public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DialogGuardCloseTest, NoWayOfClosingLeavesTheGuardSet) {
    const CloseCase& c = GetParam();
    // Stays nullopt unless the handler runs, which keeps "not called" apart from "called with an
    // empty id".
    std::optional<QString> handledId;
    Outcome outcome;
    QCoro::Task<> run =
        Capture(ShowGuardedDialog(dialogs, Question("question"),
                                  [&](const platform::UICommand& command) {
                                      handledId = command.Id;
                                      // The guard is still set while the handler runs.
                                      EXPECT_TRUE(AppData::messageBoxAlreadyOpen);
                                      if (c.handlerThrows) {
                                          throw std::runtime_error("handler failed");
                                      }
                                  }),
                outcome);
    ASSERT_TRUE(AppData::messageBoxAlreadyOpen);

    c.close(dialogs);

    EXPECT_TRUE(outcome.done);
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
    EXPECT_EQ(handledId, c.handledId);
    EXPECT_EQ(outcome.error != nullptr, c.fails);
    // After an exception there is no return value, so shown is checked only for the cases that
    // succeed.
    if (!c.fails) {
        EXPECT_EQ(outcome.shown, true);
    }
}

// The values are name, close, handlerThrows, handledId and fails. In HandlerThrows the handler
// first records "Close app" and then throws, so the id is expected together with a failure. In
// ShowingFails the handler is not reached, hence nullopt. The names become part of the test names,
// so they must be unique and use only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    GuardedDialog, DialogGuardCloseTest,
    ::testing::Values(
        CloseCase{"Command", [](auto& d) { d.Answer("Try again"); }, false, "Try again", false},
        CloseCase{"EscapeGivesTheCancelCommand", [](auto& d) { d.Dismiss(); }, false, "Close app",
                  false},
        CloseCase{"NoCommandGivesAnEmptyOne", [](auto& d) { d.CloseWithoutCommand(); }, false,
                  QString(), false},
        CloseCase{"ShowingFails", [](auto& d) { d.FailShowing(); }, false, std::nullopt, true},
        CloseCase{"HandlerThrows", [](auto& d) { d.Answer("Close app"); }, true, "Close app",
                  true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

} // namespace
