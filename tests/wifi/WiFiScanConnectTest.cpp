// Connecting: the platform call chosen, the error dialog, the retry while the adapter is missing,
// and how long the password is kept.
#include "wifi/ScanTestSupport.h"

#include <QCoroTask>
#include <gtest/gtest.h>

using namespace scantest;
using platform::WiFiConnectionStatus;
using std::chrono::milliseconds;
using Tolvane::AppData;

namespace {

// The SSID a test connects to selects its outcome: "Wrong" is refused with InvalidCredential,
// "Broken" throws, and a name such as "Beta", which matches neither, gets Success. Each answer
// takes 100 ms of virtual time, so advancing by 200 ms after Connect goes past it, while advancing
// by less leaves the attempt open.
const QByteArray kWorld = R"({"format":1,"adapters":[{"id":"w0","connect":[
    {"ssid":"Wrong","result":"InvalidCredential","delayMs":100},
    {"ssid":"Broken","result":"Throw","delayMs":100},
    {"result":"Success","delayMs":100}]}]})";

// Bssid and frequency are the same for every SSID, so only the name tells two attempts apart. An
// empty ssid gives the entry of a hidden network, whose name has to come from the form instead.
platform::WiFiAvailableNetwork Network(const char* ssid) {
    platform::WiFiAvailableNetwork network;
    network.Ssid = QString::fromUtf8(ssid);
    network.Bssid = QStringLiteral("0a:1b:2c:3d:4e:60");
    network.ChannelCenterFrequencyInKilohertz = 5180000;
    return network;
}

// The returned pointer is the only owner of the credential. Connect relies on that: a second
// strong reference held by a test would keep the password alive and hide whether the engine let go
// of it.
std::shared_ptr<const platform::PasswordCredential> Password(const char* text) {
    return std::make_shared<const platform::PasswordCredential>(
        platform::PasswordCredential{platform::Secret(QString::fromUtf8(text))});
}

// Puts the opened adapter w0 straight into the engine without calling Start, so connecting is
// tested without a scan cycle. Tests that need the adapter to be missing set wiFiAdapter to null
// afterwards and may put it back later.
struct ConnectRig : ScanRig {
    ConnectRig() : ScanRig(kWorld, QStringLiteral("w0")) {
        scan->wiFiAdapter =
            QCoro::waitFor(platform.wifiAdapters->FromIdAsync(QStringLiteral("w0")));
    }

    // Starts an attempt as the connect form does, handing over its only reference to the
    // password; returns a watch on it.
    std::weak_ptr<const platform::PasswordCredential> Connect(const char* ssid,
                                                              const char* password,
                                                              std::optional<const char*> typed,
                                                              bool automatic = false) {
        // Without a password the credential stays null, and a weak pointer taken from it counts as
        // expired from the start, so the returned watch is only meaningful when a password was
        // given.
        auto credential = password ? Password(password) : nullptr;
        // Must be taken before the move below, which may leave the local pointer empty. A weak
        // pointer does not own anything, so expired() turns true as soon as the last strong
        // reference to the password is dropped.
        std::weak_ptr<const platform::PasswordCredential> watch = credential;
        // Set on the caller's side before the call. The tests that later expect false would prove
        // nothing about the engine clearing the flag if it had never been true.
        scan->connectingRightNow = true;
        // A name that was not typed (nullopt) and one typed as an empty string stay distinct on
        // the way to the engine; the hidden-network cases cover both.
        scan->ConnectToNetwork(Network(ssid), automatic, std::move(credential),
                               typed ? std::optional<QString>(QString::fromUtf8(*typed))
                                     : std::nullopt);
        return watch;
    }
};

// An empty entrySsid stands for a hidden network, a nullopt typed for no name given, and a null
// password for none entered. A nullopt expectSsid means that the platform call must carry no
// separate name. The name becomes part of the test's name, so it may hold only letters and digits.
struct FormCase {
    const char* name;
    const char* entrySsid;
    std::optional<const char*> typed;
    const char* password;
    bool expectCredential;
    std::optional<const char*> expectSsid;
    bool expectEmptyPassword;
};

class ConnectForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(ConnectForm, ChoosesThePlatformCall) {
    const FormCase& c = GetParam();
    ConnectRig rig;
    rig.Connect(c.entrySsid, c.password, c.typed, true);
    // No virtual time has passed since Connect, so with an adapter present the platform call has
    // to be made before ConnectToNetwork returns; only its answer comes later.
    ASSERT_EQ(rig.world->ConnectCalls().size(), 1u);
    const auto& call = rig.world->ConnectCalls()[0];
    EXPECT_EQ(call.withCredential, c.expectCredential);
    EXPECT_EQ(call.emptyPassword, c.expectEmptyPassword);
    EXPECT_EQ(call.ssid, c.expectSsid ? std::optional<QString>(QString::fromUtf8(*c.expectSsid))
                                      : std::nullopt);
    EXPECT_EQ(call.kind, platform::WiFiReconnectionKind::Automatic);
}

// A typed name is passed on only when the entry's own SSID is empty: "Beta" typed for "Beta"
// expects no separate name, "Attic" typed for "" expects "Attic". Passing a name goes together
// with a credential, so without a password an empty one is sent. An empty typed name counts as no
// name, which leaves the call with "pw" and no SSID.
INSTANTIATE_TEST_SUITE_P(
    Overloads, ConnectForm,
    ::testing::Values(
        FormCase{"VisibleWithPassword", "Beta", "Beta", "pw", true, std::nullopt, false},
        FormCase{"VisibleWithoutPassword", "Beta", "Beta", nullptr, false, std::nullopt, false},
        FormCase{"HiddenWithPassword", "", "Attic", "pw", true, "Attic", false},
        // a hidden open network is joined under its typed name too
        FormCase{"HiddenWithoutPassword", "", "Attic", nullptr, true, "Attic", true},
        FormCase{"HiddenWithoutTypedName", "", std::nullopt, nullptr, false, std::nullopt, false},
        FormCase{"HiddenWithEmptyTypedName", "", "", "pw", true, std::nullopt, false}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST(ConnectForm, ManualReconnectionIsPassedOn) {
    ConnectRig rig;
    rig.Connect("Beta", "pw", "Beta", false);
    EXPECT_EQ(rig.world->ConnectCalls().at(0).kind, platform::WiFiReconnectionKind::Manual);
}

// The status is a plain int so that the table can hold 99, a number outside the run of 0 to 7; the
// test casts it just before the call.
struct StatusCase {
    int status;
    const char* key;
};

class ConnectionErrorText : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ConnectionErrorText, PicksTheKeyOfTheStatus) {
    ScanRig rig(kWorld);
    EXPECT_EQ(
        rig.scan->ConnectionErrorToString(static_cast<WiFiConnectionStatus>(GetParam().status)),
        Key(GetParam().key));
}

// Statuses 2 to 6 have a text of their own. The others in the table, 0, 1, 7 and 99, must all end
// at the unspecified error, so an unexpected number still gives the user a message.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ConnectionErrorText,
    ::testing::Values(StatusCase{0, "MessageBoxConnectNetworkUnspecifiedConnectError"},
                      StatusCase{1, "MessageBoxConnectNetworkUnspecifiedConnectError"},
                      StatusCase{2, "MessageBoxConnectNetworkAccessRevoked"},
                      StatusCase{3, "MessageBoxConnectNetworkInvalidCredential"},
                      StatusCase{4, "MessageBoxConnectNetworkNetworkNotAvailable"},
                      StatusCase{5, "MessageBoxConnectNetworkTimeout"},
                      StatusCase{6, "MessageBoxConnectNetworkUnsupportedProtocol"},
                      StatusCase{7, "MessageBoxConnectNetworkUnspecifiedConnectError"},
                      StatusCase{99, "MessageBoxConnectNetworkUnspecifiedConnectError"}));

TEST(ConnectAttempt, ASuccessEndsTheAttemptAndReleasesThePassword) {
    ConnectRig rig;
    const auto password = rig.Connect("Beta", "pw", "Beta");
    // Connect gave its reference away, so the engine alone keeps the password here. It has to,
    // because a retry from the error dialog uses the same password again.
    EXPECT_FALSE(password.expired()) << "kept while the attempt runs";
    rig.scheduler->AdvanceBy(milliseconds{200});
    EXPECT_FALSE(rig.scan->connectingRightNow);
    EXPECT_TRUE(password.expired());
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
}

TEST(ConnectAttempt, AFailureShowsTheConnectErrorDialog) {
    ConnectRig rig;
    rig.Connect("Wrong", "pw", "Wrong");
    rig.scheduler->AdvanceBy(milliseconds{200});
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const auto& dialog = rig.dialogs->Last();
    // The text for the status comes first, then an empty line, then the website text. Tests that
    // care only about the status therefore compare with startsWith.
    EXPECT_EQ(dialog.Content, Key("MessageBoxConnectNetworkInvalidCredential") +
                                  QStringLiteral("\n\n") + AppData::websiteErrorMessages);
    EXPECT_EQ(dialog.Title, Key("MessageBoxConnectNetworkTitle"));
    ASSERT_EQ(dialog.Commands.size(), 2u);
    EXPECT_EQ(dialog.Commands[0].Label, Key("MessageBoxButtonTryReconnect"));
    EXPECT_EQ(dialog.Commands[0].Id, QStringLiteral("Try reconnect"));
    EXPECT_EQ(dialog.Commands[1].Label, Key("MessageBoxButtonClose"));
    EXPECT_EQ(dialog.Commands[1].Id, QStringLiteral("Close"));
    // Default and cancel point at different commands: index 1 is "Close", index 0 is "Try
    // reconnect". Dismissing the dialog therefore retries, which the Escape case below depends on,
    // so reordering the commands means changing both indices.
    EXPECT_EQ(dialog.DefaultCommandIndex, 1);
    EXPECT_EQ(dialog.CancelCommandIndex, 0);
    EXPECT_TRUE(rig.scan->connectingRightNow) << "still connecting while the user decides";
}

enum class Answer { Close, Escape, WithoutCommand };

class ConnectErrorDialog : public ::testing::TestWithParam<Answer> {};

// All three ways of leaving the dialog start from the same refused attempt. Closing it without any
// command must end the attempt just as "Close" does; otherwise the engine would stay in the
// connecting state with no dialog left to answer.
TEST_P(ConnectErrorDialog, EndsOrRetriesTheAttempt) {
    ConnectRig rig;
    const auto password = rig.Connect("Wrong", "pw", "Wrong");
    rig.scheduler->AdvanceBy(milliseconds{200});
    ASSERT_TRUE(rig.dialogs->IsShowing());
    switch (GetParam()) {
    case Answer::Close:
        rig.dialogs->Answer(QStringLiteral("Close"));
        break;
    case Answer::Escape:
        rig.dialogs->Dismiss();
        break;
    case Answer::WithoutCommand:
        rig.dialogs->CloseWithoutCommand();
        break;
    }
    // Shorter than the 100 ms answer on purpose: after Escape the retry has been sent but not yet
    // refused. Going past 100 ms would bring up a second error dialog and set
    // messageBoxAlreadyOpen again, failing the check below.
    rig.scheduler->AdvanceBy(milliseconds{50});
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
    if (GetParam() == Answer::Escape) {
        // Escape is "Try reconnect": the same network with the same password once more
        ASSERT_EQ(rig.world->ConnectCalls().size(), 2u);
        EXPECT_TRUE(rig.world->ConnectCalls()[1].withCredential);
        EXPECT_TRUE(rig.scan->connectingRightNow);
        EXPECT_FALSE(password.expired());
    } else {
        EXPECT_EQ(rig.world->ConnectCalls().size(), 1u);
        EXPECT_FALSE(rig.scan->connectingRightNow);
        EXPECT_TRUE(password.expired());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ConnectErrorDialog,
                         ::testing::Values(Answer::Close, Answer::Escape, Answer::WithoutCommand));

// A platform that refuses at once (a password too short for the network, an adapter that went)
// answers the retry before the dialog's command is done: its error must still be shown.
TEST(ConnectAttempt, ARetryThatFailsAtOnceStillShowsItsError) {
    ConnectRig rig;
    rig.Connect("Wrong", "pw", "Wrong");
    rig.scheduler->AdvanceBy(milliseconds{200});
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    rig.world->SetAdapterPresent(QStringLiteral("w0"), false); // the next call fails at once

    // Everything up to the second dialog happens inside this call, as no time is advanced before
    // the checks. The first dialog must therefore have released messageBoxAlreadyOpen before the
    // retry runs, or the new error would be taken for one that arrives while another dialog is
    // open and be dropped.
    rig.dialogs->Answer(QStringLiteral("Try reconnect"));
    ASSERT_EQ(rig.world->ConnectCalls().size(), 2u);
    ASSERT_EQ(rig.dialogs->ShownCount(), 2u) << "the retry's error is not dropped";
    EXPECT_TRUE(rig.dialogs->Last().Content.startsWith(
        Key("MessageBoxConnectNetworkUnspecifiedConnectError")));
    EXPECT_TRUE(rig.scan->connectingRightNow);
    rig.dialogs->Answer(QStringLiteral("Close"));
    EXPECT_FALSE(rig.scan->connectingRightNow);
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
}

TEST(ConnectAttempt, AFailureWhileAnotherDialogIsOpenEndsTheAttemptQuietly) {
    ConnectRig rig;
    const auto password = rig.Connect("Wrong", "pw", "Wrong");
    // Set after the attempt has started but before its answer at 100 ms, so the failure finds the
    // guard taken. No dialog can then ask the user, and the engine has to clear the flag and drop
    // the password by itself.
    AppData::messageBoxAlreadyOpen = true;
    rig.scheduler->AdvanceBy(milliseconds{200});
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
    EXPECT_FALSE(rig.scan->connectingRightNow) << "the tab must not show Connecting for ever";
    EXPECT_TRUE(password.expired());
}

TEST(ConnectAttempt, AFailingPlatformCallIsAnUnspecifiedFailure) {
    ConnectRig rig;
    rig.Connect("Broken", "pw", "Broken");
    // An exception from the platform call must not escape the attempt; it ends at the same dialog
    // text as an unspecified status.
    rig.scheduler->AdvanceBy(milliseconds{200});
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    EXPECT_TRUE(rig.dialogs->Last().Content.startsWith(
        Key("MessageBoxConnectNetworkUnspecifiedConnectError")));
}

TEST(ConnectAttempt, WaitsForTheAdapterAndConnectsAtTheNextTwoSecondStep) {
    ConnectRig rig;
    const auto adapter = rig.scan->wiFiAdapter;
    rig.scan->wiFiAdapter = nullptr;
    rig.Connect("Beta", "pw", "Beta");
    // The attempt looks for the adapter every 2 s from its start, here at 2000 and 4000 ms, and
    // finds none. The adapter returns at 5000 ms, yet nothing may happen until the next step at
    // 6000 ms: still no call at 5999, exactly one a millisecond later.
    rig.scheduler->AdvanceBy(milliseconds{5000});
    EXPECT_TRUE(rig.world->ConnectCalls().empty());
    rig.scan->wiFiAdapter = adapter; // a scan cycle opened it again
    rig.scheduler->AdvanceBy(milliseconds{999});
    EXPECT_TRUE(rig.world->ConnectCalls().empty());
    rig.scheduler->AdvanceBy(milliseconds{1});
    ASSERT_EQ(rig.world->ConnectCalls().size(), 1u);
    EXPECT_TRUE(rig.world->ConnectCalls()[0].withCredential);
    rig.scheduler->AdvanceBy(milliseconds{200});
    EXPECT_FALSE(rig.scan->connectingRightNow);
}

TEST(ConnectAttempt, ANewerAttemptReplacesAWaitingOne) {
    ConnectRig rig;
    const auto adapter = rig.scan->wiFiAdapter;
    rig.scan->wiFiAdapter = nullptr;
    const auto first = rig.Connect("Beta", "old", "Beta");
    rig.scheduler->AdvanceBy(milliseconds{3000});
    rig.Connect("Gamma", "new", "Gamma");
    // Checked without advancing time: the second Connect itself has to cancel the waiting attempt,
    // not the next retry step.
    EXPECT_TRUE(first.expired()) << "the replaced attempt's password is gone";
    rig.scan->wiFiAdapter = adapter;
    // The old attempt would have looked again at 4000 ms and found the adapter; the new one, begun
    // at 3000 ms, first looks at 5000 ms. Running to 9000 ms passes both, so a surviving old
    // attempt would show up as a second call.
    rig.scheduler->AdvanceBy(milliseconds{6000});
    ASSERT_EQ(rig.world->ConnectCalls().size(), 1u) << "one pending attempt at a time";
    EXPECT_EQ(rig.world->ConnectCalls()[0].entrySsid, QStringLiteral("Gamma"));
}

TEST(ConnectAttempt, GivesUpAfterTheRetryLimitWithoutAnAdapter) {
    ConnectRig rig;
    rig.scan->wiFiAdapter = nullptr;
    const auto password = rig.Connect("Beta", "pw", "Beta");
    // Built from the engine's own constants, so changing the pause or the limit does not break the
    // test. The dialog is due exactly at pause times limit, neither a millisecond earlier nor one
    // retry later.
    const milliseconds limit = Connectivity::WiFi::WiFiScan::kConnectRetryPause *
                               Connectivity::WiFi::WiFiScan::kConnectRetryLimit;
    rig.scheduler->AdvanceBy(limit - milliseconds{1});
    EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
    rig.scheduler->AdvanceBy(milliseconds{1});
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    EXPECT_TRUE(rig.dialogs->Last().Content.startsWith(
        Key("MessageBoxConnectNetworkUnspecifiedConnectError")));
    EXPECT_TRUE(rig.world->ConnectCalls().empty());
    rig.dialogs->Answer(QStringLiteral("Close"));
    EXPECT_FALSE(rig.scan->connectingRightNow);
    EXPECT_TRUE(password.expired());
    EXPECT_EQ(rig.scheduler->PendingCount(), 0u) << "nothing keeps retrying";
}

// The engine may go while an attempt waits for the adapter, for the platform or for the user:
// nothing of it runs on afterwards, and the dialog guard is not left set.
TEST(ConnectAttempt, AnEngineThatGoesEndsItsAttemptsQuietly) {
    // The first rig covers waiting for the adapter: 10000 ms would span several 2 s steps, and an
    // empty scheduler shows that no retry timer outlived the engine.
    ConnectRig waiting;
    waiting.scan->wiFiAdapter = nullptr;
    waiting.Connect("Beta", "pw", "Beta");
    waiting.scan.reset();
    waiting.scheduler->AdvanceBy(milliseconds{10000});
    EXPECT_TRUE(waiting.world->ConnectCalls().empty());
    EXPECT_EQ(waiting.scheduler->PendingCount(), 0u);

    ConnectRig asking;
    const auto password = asking.Connect("Wrong", "pw", "Wrong");
    asking.scheduler->AdvanceBy(milliseconds{200});
    ASSERT_TRUE(asking.dialogs->IsShowing());
    // The dialog belongs to the rig and stays open after the engine is destroyed, so it can still
    // be answered. The waiting attempt then resumes without its engine: it must not call the
    // platform, but still has to clear the static guard, which would otherwise block later
    // dialogs, and release the password.
    asking.scan.reset();
    asking.dialogs->Answer(QStringLiteral("Try reconnect"));
    asking.scheduler->AdvanceBy(milliseconds{1000});
    EXPECT_EQ(asking.world->ConnectCalls().size(), 1u) << "no retry by an engine that is gone";
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
    EXPECT_TRUE(password.expired());
}

} // namespace
