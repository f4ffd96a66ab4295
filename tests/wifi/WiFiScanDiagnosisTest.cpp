// The radio check, the command handler and the dialog guard of the scan engine.
#include "wifi/ScanTestSupport.h"

#include <QCoroTask>
#include <functional>
#include <gtest/gtest.h>

using namespace scantest;
using std::chrono::milliseconds;
using Tolvane::AppData;

namespace {

// Adapters "w0" (named Left) and "w1" (Right), each with its own Wi-Fi radio in the given state.
QByteArray RadioScenario(std::vector<const char*> states, const char* access = "Allowed",
                         bool extraWiFiRadio = false) {
    // Indexed by the position of the state, so a scenario can have three adapters at most.
    static const char* const kNames[] = {"Left", "Right", "Third"};
    QByteArray adapters;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The number ties the parts together: the second state becomes adapter w1, named Right,
        // with the radio r1. The tests below refer to adapters and radios by these ids.
        adapters += QByteArray(i ? "," : "") + R"({"id":"w)" + QByteArray::number(qulonglong(i)) +
                    R"(","name":")" + kNames[i] + R"(","radio":{"id":"r)" +
                    QByteArray::number(qulonglong(i)) + R"(","state":")" + states[i] + R"("}})";
    }
    // A Wi-Fi radio that belongs to no adapter. With one state the scenario then has two radios
    // for one adapter, which is what the row MoreRadiosThanAdapters needs.
    const QByteArray extra = extraWiFiRadio ? R"(,"radios":[{"id":"x","kind":"WiFi"}])" : "";
    // The access to the radios is a setting of its own, separate from their states, so it can be
    // denied while a radio is on.
    return R"({"format":1,"access":{"radios":")" + QByteArray(access) + R"("},"adapters":[)" +
           adapters + "]" + extra + "}";
}

// One call of the radio check: the state before it and the dialog expected from it. The defaults
// describe the plain case, with access allowed, no settings page opened and no dialog, so a row
// names just what differs. A row that expects a dialog has to give two ids and both labels,
// because the test reads the first two commands without asking whether the row has them.
struct RadioRow {
    const char* name;
    std::vector<const char*> states;
    // Used twice: as the stored adapter and as the argument of the check.
    const char* adapterID;
    // Matters once there are several adapters. With a single adapter that is off, the dialog comes
    // either way; with two that are off, it comes when this is true and stays away when it is
    // false.
    bool force;
    const char* access = "Allowed";
    // Set once the system's Wi-Fi page has been opened from a dialog. With no radio on, the first
    // button then reads Try again, while its id stays Turn WiFi on.
    bool settingsOpened = false;
    // The same for the page of the radio permission: the first command changes from Change to Try
    // radio access again.
    bool radioSettingsOpened = false;
    // Stands for another dialog on screen; the check must then show nothing.
    bool guard = false;
    bool extraWiFiRadio = false;
    // expected; title nullptr: no dialog
    const char* title = nullptr;
    std::vector<const char*> ids = {};
    const char* firstLabel = nullptr;
    const char* secondLabel = nullptr; // a key, or the literal "Use" label
    // What the content starts with. A dialog about one adapter opens with its name and a blank
    // line; one about several radios or about denied access does not.
    const char* contentPrefix = "";
    // The key of the text after the prefix. Null leaves the content unchecked in that row.
    const char* stateText = nullptr;
    // The name of the engine flag that must be set once the dialog is up; null means neither. In
    // the table setToForce goes with a dialog that offers the other adapter, and
    // moreThanOneIsDisabled with one about two radios that are both not on.
    const char* flag = nullptr;
};

class RadioCheck : public ::testing::TestWithParam<RadioRow> {};

TEST_P(RadioCheck, DecidesTheDialog) {
    const RadioRow& row = GetParam();
    ScanRig rig(RadioScenario(row.states, row.access, row.extraWiFiRadio),
                QString::fromLatin1(row.adapterID));
    rig.scan->settingsOpened = row.settingsOpened;
    rig.scan->radioSettingsOpened = row.radioSettingsOpened;
    // One static flag for the whole app and not a member of the engine, so it is written in each
    // row, false included.
    AppData::messageBoxAlreadyOpen = row.guard;

    rig.scan->RadioAccessCheck(row.force, QString::fromLatin1(row.adapterID));
    // Gives the check time to finish whatever it waits for, so that a late dialog is noticed in
    // the rows that expect none.
    rig.scheduler->AdvanceBy(milliseconds{100});

    if (!row.title) {
        EXPECT_EQ(rig.dialogs->ShownCount(), 0u);
        // Without a dialog there is no button whose handler could take the flags down again, so
        // both have to be down already.
        EXPECT_FALSE(rig.scan->setToForce);
        EXPECT_FALSE(rig.scan->moreThanOneIsDisabled);
        return;
    }
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const platform::MessageDialog& dialog = rig.dialogs->Last();
    EXPECT_EQ(dialog.Title, Key(row.title));
    // ASSERT and not EXPECT, since the loop and the two label checks below index into the
    // commands.
    ASSERT_EQ(dialog.Commands.size(), row.ids.size());
    for (std::size_t i = 0; i < row.ids.size(); ++i) {
        EXPECT_EQ(dialog.Commands[i].Id, QLatin1String(row.ids[i])) << i;
    }
    EXPECT_EQ(dialog.Commands[0].Label, Key(row.firstLabel));
    // A second label that starts with a quotation mark is an adapter's name and not a key. It is
    // put behind the text for Use, in the form the engine builds; anything else is looked up as a
    // key.
    EXPECT_EQ(dialog.Commands[1].Label, QString::fromUtf8(row.secondLabel).startsWith('"')
                                            ? Key("MessageBoxButtonUse") + QLatin1Char(' ') +
                                                  QString::fromUtf8(row.secondLabel)
                                            : Key(row.secondLabel));
    EXPECT_EQ(dialog.DefaultCommandIndex, 0);
    // Dismissing the dialog therefore picks the second command, whether that one closes the app or
    // changes the adapter.
    EXPECT_EQ(dialog.CancelCommandIndex, 1);
    if (row.stateText) {
        EXPECT_EQ(dialog.Content, QString::fromUtf8(row.contentPrefix) + Key(row.stateText) +
                                      QStringLiteral("\n\n") + AppData::websiteErrorMessages);
    }
    // Both flags are compared in each row that has a dialog, so a flag set beside the expected one
    // fails as well.
    EXPECT_EQ(rig.scan->setToForce, row.flag && QLatin1String(row.flag) == "setToForce");
    EXPECT_EQ(rig.scan->moreThanOneIsDisabled,
              row.flag && QLatin1String(row.flag) == "moreThanOneIsDisabled");
}

// Gives a braced list its type. Values is a template and cannot deduce a type from bare braces; as
// the argument of this function the list becomes a RadioRow. The designated initializers in it
// have to follow the order in which the fields are declared.
RadioRow Row(RadioRow row) {
    return row;
}

// With one adapter the state picks the dialog: Off offers to turn Wi-Fi on, Disabled and Unknown
// offer another try, and On shows nothing. With two, StoredOffOtherOn offers Right by name and
// sets setToForce, while TwoOff offers to close the app and sets moreThanOneIsDisabled. With more
// radios than adapters no dialog comes, even with force. Missing access is reported even though
// the radio is on, and without force too.
INSTANTIATE_TEST_SUITE_P(
    Table, RadioCheck,
    ::testing::Values(
        Row({.name = "OneOffStored",
             .states = {"Off"},
             .adapterID = "w0",
             .force = true,
             .title = "MessageBoxRadioStateOffTitle",
             .ids = {"Turn WiFi on", "Close app"},
             .firstLabel = "MessageBoxButtonTurnWifiOn",
             .secondLabel = "MessageBoxButtonCloseApp",
             .contentPrefix = "Left\n\n",
             .stateText = "MessageBoxRadioStateOff"}),
        // a first-time user with Wi-Fi off: nothing is stored yet, the one adapter is meant
        Row({.name = "OneOffFirstStart",
             .states = {"Off"},
             .adapterID = "",
             .force = true,
             .title = "MessageBoxRadioStateOffTitle",
             .ids = {"Turn WiFi on", "Close app"},
             .firstLabel = "MessageBoxButtonTurnWifiOn",
             .secondLabel = "MessageBoxButtonCloseApp",
             .contentPrefix = "Left\n\n",
             .stateText = "MessageBoxRadioStateOff"}),
        Row({.name = "OneOffNoReport",
             .states = {"Off"},
             .adapterID = "w0",
             .force = false,
             .title = "MessageBoxRadioStateOffTitle",
             .ids = {"Turn WiFi on", "Close app"},
             .firstLabel = "MessageBoxButtonTurnWifiOn",
             .secondLabel = "MessageBoxButtonCloseApp"}),
        Row({.name = "OneOnFirstStart", .states = {"On"}, .adapterID = "", .force = true}),
        Row({.name = "OneOnStored", .states = {"On"}, .adapterID = "w0", .force = true}),
        Row({.name = "OneDisabled",
             .states = {"Disabled"},
             .adapterID = "w0",
             .force = true,
             .title = "MessageBoxRadioStateDisabledTitle",
             .ids = {"Try again", "Close app"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "MessageBoxButtonCloseApp",
             .contentPrefix = "Left\n\n",
             .stateText = "MessageBoxRadioStateDisabled"}),
        Row({.name = "OneUnknown",
             .states = {"Unknown"},
             .adapterID = "w0",
             .force = true,
             .title = "MessageBoxRadioStateUnknownTitle",
             .ids = {"Try again", "Close app"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "MessageBoxButtonCloseApp"}),
        Row({.name = "TwoOff",
             .states = {"Off", "Off"},
             .adapterID = "w0",
             .force = true,
             .title = "MessageBoxRadioStateOffTitle",
             .ids = {"Turn WiFi on", "Close app"},
             .firstLabel = "MessageBoxButtonTurnWifiOn",
             .secondLabel = "MessageBoxButtonCloseApp",
             .stateText = "MessageBoxRadioStateOff",
             .flag = "moreThanOneIsDisabled"}),
        Row({.name = "TwoOffAfterSettings",
             .states = {"Off", "Disabled"},
             .adapterID = "w0",
             .force = true,
             .settingsOpened = true,
             .title = "MessageBoxRadioStateOffTitle",
             .ids = {"Turn WiFi on", "Close app"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "MessageBoxButtonCloseApp",
             .flag = "moreThanOneIsDisabled"}),
        Row({.name = "StoredOffOtherOn",
             .states = {"Off", "On"},
             .adapterID = "w0",
             .force = true,
             .title = "MessageBoxRadioStateOffTitle",
             .ids = {"Turn WiFi on", "Use primary"},
             .firstLabel = "MessageBoxButtonTurnWifiOn",
             .secondLabel = "\"Right\"",
             .contentPrefix = "Left\n\n",
             .stateText = "MessageBoxRadioStateOff",
             .flag = "setToForce"}),
        Row({.name = "StoredOnOtherDisabled",
             .states = {"On", "Disabled"},
             .adapterID = "w0",
             .force = true,
             .title = "MessageBoxRadioStateDisabledTitle",
             .ids = {"Try again", "Use primary"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "\"Right\"",
             .contentPrefix = "Left\n\n",
             .stateText = "MessageBoxRadioStateDisabled",
             .flag = "setToForce"}),
        Row({.name = "TwoWithoutReport",
             .states = {"Off", "Off"},
             .adapterID = "w0",
             .force = false}),
        Row({.name = "MoreRadiosThanAdapters",
             .states = {"Off"},
             .adapterID = "w0",
             .force = true,
             .extraWiFiRadio = true}),
        Row({.name = "DeniedByUser",
             .states = {"On"},
             .adapterID = "w0",
             .force = true,
             .access = "DeniedByUser",
             .title = "MessageBoxRadioAccessDeniedUserTitle",
             .ids = {"Change", "Close app"},
             .firstLabel = "MessageBoxButtonChange",
             .secondLabel = "MessageBoxButtonCloseApp",
             .stateText = "MessageBoxRadioAccessDeniedUser"}),
        Row({.name = "DeniedByUserAfterChange",
             .states = {"On"},
             .adapterID = "w0",
             .force = true,
             .access = "DeniedByUser",
             .radioSettingsOpened = true,
             .title = "MessageBoxRadioAccessDeniedUserTitle",
             .ids = {"Try radio access again", "Close app"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "MessageBoxButtonCloseApp"}),
        Row({.name = "DeniedBySystem",
             .states = {"On"},
             .adapterID = "w0",
             .force = false,
             .access = "DeniedBySystem",
             .title = "MessageBoxRadioAccessDeniedSystemTitle",
             .ids = {"Try radio access again", "Close app"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "MessageBoxButtonCloseApp"}),
        Row({.name = "AccessUnspecified",
             .states = {"On"},
             .adapterID = "w0",
             .force = false,
             .access = "Unspecified",
             .title = "MessageBoxRadioAccessUnspecifiedTitle",
             .ids = {"Try radio access again", "Close app"},
             .firstLabel = "MessageBoxButtonTryAgain",
             .secondLabel = "MessageBoxButtonCloseApp"}),
        Row({.name = "AnotherDialogOpen",
             .states = {"Off"},
             .adapterID = "w0",
             .force = true,
             .guard = true})),
    [](const ::testing::TestParamInfo<RadioRow>& info) { return std::string(info.param.name); });

// One command given to the handler. states and stored describe the world, command is the id of the
// pressed button, and arrange and check work on the rig before and after it. arrange may be null;
// check is called without a test and has to be there.
struct CommandRow {
    const char* name;
    std::vector<const char*> states;
    const char* stored;
    const char* command;
    std::function<void(ScanRig&)> arrange;
    std::function<void(ScanRig&)> check;
};

class CommandHandler : public ::testing::TestWithParam<CommandRow> {};

TEST_P(CommandHandler, ActsAndAlwaysReleasesFlagsAndGuard) {
    const CommandRow& row = GetParam();
    ScanRig rig(RadioScenario(row.states), QString::fromLatin1(row.stored));
    // Fills the engine's adapter table, which commands rely on: Use primary without it clears the
    // stored adapter. It runs before arrange, so that a row can still take the table away.
    QCoro::waitFor(rig.scan->GetNetworkAdapters(QString::fromLatin1(row.stored)));
    if (row.arrange) {
        row.arrange(rig);
    }
    // The claim of the dialog whose command this is.
    Tolvane::DialogGuardHold claim = Tolvane::DialogGuardHold::Take();
    // Stops the row if the claim was not obtained, as the release checked below would then prove
    // nothing.
    ASSERT_TRUE(claim.Holds());

    // The claim moves into the handler, which from here on has to give the guard back. The handler
    // goes by the id of the command; the label is the same dummy text for all rows.
    rig.scan->CommandInvokedHandler({QStringLiteral("label"), QString::fromLatin1(row.command)},
                                    std::move(claim));
    // Lets a command that has to wait, such as one that switches a radio, run to its end before
    // anything is compared.
    rig.scheduler->AdvanceBy(milliseconds{5000});

    // These three hold for each row, also for a command that fails or does nothing else. A guard
    // left set would keep later dialogs away, and a flag left set would change what the next Turn
    // WiFi on does.
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
    EXPECT_FALSE(rig.scan->setToForce);
    EXPECT_FALSE(rig.scan->moreThanOneIsDisabled);
    row.check(rig);
}

// Builds a password in the form in which the engine keeps it: shared and constant, so that setting
// the engine's field to null gives up its hold on it.
std::shared_ptr<const platform::PasswordCredential> Password(const char* text) {
    return std::make_shared<const platform::PasswordCredential>(
        platform::PasswordCredential{platform::Secret(QString::fromUtf8(text))});
}

// arrange sets up what the engine would hold when the button is pressed. Several rows differ in a
// single flag: with one radio on and one off, Turn WiFi on switches r1; settingsOpened alone
// prevents that, settingsOpened together with setToForce allows it again, and
// moreThanOneIsDisabled prevents it.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandHandler,
    ::testing::Values(
        CommandRow{"TryAgainRearmsTheNoAdapterDialog",
                   {"On"},
                   "w0",
                   "Try again",
                   [](ScanRig& r) { r.scan->wifiAdapterNotFoundMessageDelay = true; },
                   [](ScanRig& r) { EXPECT_FALSE(r.scan->wifiAdapterNotFoundMessageDelay); }},
        CommandRow{"UsePrimaryStoresTheOfferedAdapter",
                   {"On", "On"},
                   "w0",
                   "Use primary",
                   [](ScanRig& r) {
                       // The adapter that the dialog offered. The handler takes it from here, as
                       // the command itself carries no adapter id.
                       r.scan->messageBoxAdapterId = QStringLiteral("w1");
                       // Taken down so that the check can tell that the handler raised it.
                       r.scan->adaptersHaveChanged = false;
                   },
                   [](ScanRig& r) {
                       EXPECT_EQ(r.StoredAdapter(), QStringLiteral("w1"));
                       EXPECT_TRUE(r.scan->adaptersHaveChanged);
                   }},
        CommandRow{"UsePrimaryWithoutAdapterTableClearsTheChoice",
                   {"On"},
                   "w0",
                   "Use primary",
                   [](ScanRig& r) {
                       // Without the table the offered w1 is not stored, and the old choice w0
                       // does not stay either.
                       r.scan->adaptersArray = nullptr;
                       r.scan->messageBoxAdapterId = QStringLiteral("w1");
                   },
                   [](ScanRig& r) { EXPECT_EQ(r.StoredAdapter(), QString()); }},
        CommandRow{"ChangeOpensTheRadioPrivacyPageOnce",
                   {"On"},
                   "w0",
                   "Change",
                   nullptr,
                   [](ScanRig& r) {
                       EXPECT_TRUE(r.scan->radioSettingsOpened);
                       // A second press, this time without a claim. The list of launched pages
                       // must still have a single entry, although the handler ran twice.
                       r.scan->CommandInvokedHandler({QString(), QStringLiteral("Change")});
                       EXPECT_EQ(r.launcher->launched, std::vector<QString>{QStringLiteral(
                                                           "ms-settings:privacy-radios")});
                   }},
        CommandRow{"CloseAppAsksTheAppToExit",
                   {"On"},
                   "w0",
                   "Close app",
                   nullptr,
                   [](ScanRig& r) { EXPECT_EQ(r.lifetime->exitRequests, 1); }},
        CommandRow{"CloseEndsTheConnectAttemptAndReleasesThePassword",
                   {"On"},
                   "w0",
                   "Close",
                   [](ScanRig& r) {
                       r.scan->connectingRightNow = true;
                       // A password kept from a connect attempt. The command has to let go of it
                       // when it ends the attempt.
                       r.scan->passwordCredentialForConnect = Password("pw");
                   },
                   [](ScanRig& r) {
                       EXPECT_FALSE(r.scan->connectingRightNow);
                       EXPECT_EQ(r.scan->passwordCredentialForConnect, nullptr);
                   }},
        CommandRow{"TryReconnectConnectsAgainWithTheKeptValues",
                   {"On"},
                   "w0",
                   "Try reconnect",
                   [](ScanRig& r) {
                       // A reconnect works with what the last attempt left in the engine: the
                       // adapter, the network, the password and the automatic flag. The command
                       // brings none of them along, so the row fills in all four.
                       r.scan->wiFiAdapter = QCoro::waitFor(
                           r.platform.wifiAdapters->FromIdAsync(QStringLiteral("w0")));
                       platform::WiFiAvailableNetwork network;
                       network.Ssid = QStringLiteral("Beta");
                       network.Bssid = QStringLiteral("0a:1b:2c:3d:4e:60");
                       r.scan->wiFiAvailableNetworkForConnect = network;
                       r.scan->passwordCredentialForConnect = Password("pw");
                       r.scan->reconnectAutomaticallyForConnect = true;
                   },
                   [](ScanRig& r) {
                       ASSERT_EQ(r.world->ConnectCalls().size(), 1u);
                       // Both kept options have to reach the call: the password as a credential,
                       // and the automatic flag as the reconnection kind Automatic.
                       EXPECT_TRUE(r.world->ConnectCalls()[0].withCredential);
                       EXPECT_EQ(r.world->ConnectCalls()[0].kind,
                                 platform::WiFiReconnectionKind::Automatic);
                   }},
        CommandRow{"TurnWiFiOnSwitchesTheOneRadio",
                   {"Off"},
                   "w0",
                   "Turn WiFi on",
                   [](ScanRig& r) { r.scan->scanCount = 3; },
                   [](ScanRig& r) {
                       EXPECT_EQ(r.world->RadioStateOf(QStringLiteral("r0")),
                                 platform::RadioState::On);
                       // Turning the radio on starts the count of reports afresh: it goes from 3
                       // to 0.
                       EXPECT_EQ(r.scan->scanCount, 0);
                   }},
        CommandRow{"TurnWiFiOnBeforeAnyAdapterIsStored",
                   {"Off"},
                   "",
                   "Turn WiFi on",
                   nullptr,
                   [](ScanRig& r) {
                       // No adapter is stored, but there is just one, so its radio r0 is the one
                       // to switch.
                       EXPECT_EQ(r.world->RadioStateOf(QStringLiteral("r0")),
                                 platform::RadioState::On);
                   }},
        CommandRow{"TurnWiFiOnCannotSwitchADisabledRadio",
                   {"Disabled"},
                   "w0",
                   "Turn WiFi on",
                   nullptr,
                   [](ScanRig& r) { EXPECT_TRUE(r.world->RadioSwitches().empty()); }},
        CommandRow{"TurnWiFiOnWithSeveralOffOpensTheWiFiSettings",
                   {"Off", "Off"},
                   "w0",
                   "Turn WiFi on",
                   nullptr,
                   [](ScanRig& r) {
                       // With two radios off the handler does not pick one. It opens the system's
                       // Wi-Fi page, remembers that in settingsOpened and leaves the radios as
                       // they are.
                       EXPECT_TRUE(r.scan->settingsOpened);
                       EXPECT_EQ(r.launcher->launched,
                                 std::vector<QString>{QStringLiteral("ms-settings:network-wifi")});
                       EXPECT_TRUE(r.world->RadioSwitches().empty());
                   }},
        CommandRow{"TurnWiFiOnSwitchesTheOneOffRadioOfTwo",
                   {"On", "Off"},
                   "w0",
                   "Turn WiFi on",
                   nullptr,
                   [](ScanRig& r) {
                       // r1 belongs to w1 and not to the stored w0: what counts is which radio is
                       // off, not which adapter is stored.
                       EXPECT_EQ(r.world->RadioSwitches(),
                                 std::vector<QString>{QStringLiteral("r1")});
                   }},
        CommandRow{"TurnWiFiOnAfterTheSettingsPageNeedsTheForcedDialog",
                   {"On", "Off"},
                   "w0",
                   "Turn WiFi on",
                   [](ScanRig& r) { r.scan->settingsOpened = true; },
                   [](ScanRig& r) { EXPECT_TRUE(r.world->RadioSwitches().empty()); }},
        CommandRow{"TurnWiFiOnFromTheForcedDialogActsDespiteTheSettingsPage",
                   {"On", "Off"},
                   "w0",
                   "Turn WiFi on",
                   [](ScanRig& r) {
                       r.scan->settingsOpened = true;
                       // The forced dialog outweighs the opened settings page. With settingsOpened
                       // alone, as in the row before, nothing is switched.
                       r.scan->setToForce = true;
                   },
                   [](ScanRig& r) { EXPECT_EQ(r.world->RadioSwitches().size(), 1u); }},
        CommandRow{"TurnWiFiOnFromTheSeveralRadiosDialogSwitchesNothingSingly",
                   {"On", "Off"},
                   "w0",
                   "Turn WiFi on",
                   [](ScanRig& r) { r.scan->moreThanOneIsDisabled = true; },
                   [](ScanRig& r) { EXPECT_TRUE(r.world->RadioSwitches().empty()); }},
        CommandRow{"AFailingPlatformCallStillReleasesEverything",
                   {"Off"},
                   "w0",
                   "Turn WiFi on",
                   [](ScanRig& r) {
                       // Makes the command fail at the platform. Both flags are set as well, so
                       // the common checks of the test show that they come down on this way out
                       // too, together with the guard.
                       r.world->SetEnumerationFails(true);
                       r.scan->setToForce = true;
                       r.scan->moreThanOneIsDisabled = true;
                   },
                   [](ScanRig& r) { EXPECT_TRUE(r.world->RadioSwitches().empty()); }},
        CommandRow{"AnUnknownCommandOnlyReleases",
                   {"On"},
                   "w0",
                   "Try radio access again",
                   [](ScanRig& r) { r.scan->setToForce = true; },
                   [](ScanRig& r) { EXPECT_TRUE(r.launcher->launched.empty()); }}),
    [](const ::testing::TestParamInfo<CommandRow>& info) { return std::string(info.param.name); });

// However the dialog goes away, the guard must not stay set, or no dialog would ever show again.
enum class Close { Answer, Dismiss, WithoutCommand, ShowingFails };

// The parameter is the way in which the dialog goes away; what happens before and after it is the
// same for all four.
class DialogClosing : public ::testing::TestWithParam<Close> {};

TEST_P(DialogClosing, AlwaysReleasesTheGuard) {
    ScanRig rig(RadioScenario({"Off"}), QStringLiteral("w0"));
    // Takes the guard and puts the dialog up within the call, so the two checks below need no
    // virtual time to pass.
    rig.scan->RadioAccessCheck(true, QStringLiteral("w0"));
    ASSERT_TRUE(rig.dialogs->IsShowing());
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen);
    switch (GetParam()) {
    case Close::Answer:
        // The answer runs the command handler, so here the guard passes through the handler's
        // hands before it comes free.
        rig.dialogs->Answer(QStringLiteral("Close app"));
        EXPECT_EQ(rig.lifetime->exitRequests, 1);
        break;
    case Close::Dismiss:
        rig.dialogs->Dismiss();
        EXPECT_EQ(rig.lifetime->exitRequests, 1); // the cancel command
        break;
    case Close::WithoutCommand:
        rig.dialogs->CloseWithoutCommand();
        // No command was chosen, so the app is not asked to exit. There is no handler to give the
        // guard back either, and it must still come free.
        EXPECT_EQ(rig.lifetime->exitRequests, 0);
        break;
    case Close::ShowingFails:
        // The dialog did not come up at all. Its guard was taken beforehand and has to be released
        // without any answer.
        rig.dialogs->FailShowing();
        break;
    }
    // Gives a command handler time to end before the guard is looked at.
    rig.scheduler->AdvanceBy(milliseconds{1000});
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
    // and the next check can show its dialog again
    rig.scan->RadioAccessCheck(true, QStringLiteral("w0"));
    // The first dialog is in the count as well, so 2 means that exactly one more was shown.
    EXPECT_EQ(rig.dialogs->ShownCount(), 2u);
}

// A new way of closing has to be listed here too; a new value in the enum alone brings no test.
INSTANTIATE_TEST_SUITE_P(Ways, DialogClosing,
                         ::testing::Values(Close::Answer, Close::Dismiss, Close::WithoutCommand,
                                           Close::ShowingFails));

// Goes the whole way from the check to the radio. No adapter is stored, so both the check and the
// later command have to find the only adapter by themselves.
TEST(RadioCheckFlow, TurnWiFiOnFromTheDialogSwitchesTheRadioOfAFirstTimeUser) {
    ScanRig rig(RadioScenario({"Off"}));
    rig.scan->RadioAccessCheck(true, QString());
    ASSERT_TRUE(rig.dialogs->IsShowing());
    rig.dialogs->Answer(QStringLiteral("Turn WiFi on"));
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen) << "held while the radio is switched";
    // The switch takes virtual time. The guard comes free at its end and not at the answer, so no
    // other dialog can slip in between.
    rig.scheduler->AdvanceBy(milliseconds{1000});
    EXPECT_EQ(rig.world->RadioStateOf(QStringLiteral("r0")), platform::RadioState::On);
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
}

// A resume while the radio is switched frees the guard, and another dialog may take it: the
// end of the command must not free that dialog's guard too.
TEST(RadioCheckFlow, TheEndOfACommandLeavesTheGuardOfADialogShownMeanwhile) {
    ScanRig rig(RadioScenario({"Off"}));
    rig.scan->RadioAccessCheck(true, QString());
    ASSERT_TRUE(rig.dialogs->IsShowing());
    rig.dialogs->Answer(QStringLiteral("Turn WiFi on"));
    // The command is still waiting for the radio here. It holds the claim that the next step makes
    // worthless.
    ASSERT_TRUE(AppData::messageBoxAlreadyOpen);

    Tolvane::ClearDialogGuard(); // as a resume does
    // The callback writes to this variable by reference, so it has to stay alive until the dialog
    // has been answered.
    bool answered = false;
    platform::MessageDialog other;
    other.Commands = {{QStringLiteral("OK"), QStringLiteral("OK")}};
    // Takes the guard anew for a second dialog, while the first command still carries its outdated
    // claim. This needs the guard to be free, which is why it was cleared just before.
    QCoro::Task<bool> shown = Tolvane::ShowGuardedDialog(
        *rig.dialogs, other, [&answered](const platform::UICommand&) { answered = true; });
    // One and not two, as the first dialog closed with its answer.
    ASSERT_EQ(rig.dialogs->OpenCount(), 1U);

    rig.scheduler->AdvanceBy(milliseconds{1000});
    // Shows that the command did its work in the meantime; without that the next check would say
    // nothing about its end.
    EXPECT_EQ(rig.world->RadioStateOf(QStringLiteral("r0")), platform::RadioState::On);
    EXPECT_TRUE(AppData::messageBoxAlreadyOpen) << "the dialog on screen lost its guard";
    // The second dialog gives back its own guard when it is answered, so nothing stays blocked
    // after both are done.
    rig.dialogs->Answer(QStringLiteral("OK"));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(AppData::messageBoxAlreadyOpen);
}

TEST(UpdateNotice, ReplacesTheNoAdapterDialogOnThatSystemBuild) {
    ScanRig rig(RadioScenario({}));
    // A static flag that other tests in the same process would see too. It is put back right after
    // the call and before the first ASSERT, which could otherwise leave the test with the flag
    // still set.
    AppData::isWindowsVersion10586107 = true;
    rig.scan->ShowNoAdapterFoundMessageBox(false);
    AppData::isWindowsVersion10586107 = false;
    ASSERT_EQ(rig.dialogs->ShownCount(), 1u);
    const auto& dialog = rig.dialogs->Last();
    EXPECT_EQ(dialog.Title, Key("MessageBoxUpdateWindows10NoticeTitle"));
    ASSERT_EQ(dialog.Commands.size(), 1u);
    EXPECT_EQ(dialog.Commands[0].Id, QStringLiteral("Close app"));
    // With no cancel command set, a dismissal does not stand for Close app, unlike in the dialog
    // about denied adapter access.
    EXPECT_FALSE(dialog.CancelCommandIndex.has_value());
    // The usual dialog needs a first event that arms this delay and shows at the second. The
    // notice comes at the first call and leaves the delay alone.
    EXPECT_FALSE(rig.scan->wifiAdapterNotFoundMessageDelay);
}

// Every resource key the engine uses has an English text.
TEST(ScanTexts, EveryKeyHasAnEnglishText) {
    // The app's own text table and not a fake, so a text that is missing there fails this test.
    const platform::QmStringResources strings;
    // The list is kept by hand: a key that the engine newly uses is covered only once it is added
    // here.
    for (const char* key : {"WiFiStatusInfoMessageSearchingAdapters",
                            "WiFiStatusInfoMessageSearchingNetworks",
                            "NetworkListNoNetworksFound",
                            "MessageBoxAdapterAccessDeniedUser",
                            "MessageBoxAdapterAccessDeniedUserTitle",
                            "MessageBoxAdapterAccessDeniedSystem",
                            "MessageBoxAdapterAccessDeniedSystemTitle",
                            "MessageBoxAdapterAccessDeniedUnspecified",
                            "MessageBoxAdapterAccessDeniedUnspecifiedTitle",
                            "MessageBoxUpdateWindows10Notice",
                            "MessageBoxUpdateWindows10NoticeTitle",
                            "MessageBoxNoAdapterNoPrimary",
                            "MessageBoxNoAdapterTitle",
                            "MessageBoxRadioAccessDeniedUser",
                            "MessageBoxRadioAccessDeniedUserTitle",
                            "MessageBoxRadioAccessDeniedSystem",
                            "MessageBoxRadioAccessDeniedSystemTitle",
                            "MessageBoxRadioAccessUnspecified",
                            "MessageBoxRadioAccessUnspecifiedTitle",
                            "MessageBoxRadioStateOff",
                            "MessageBoxRadioStateOffTitle",
                            "MessageBoxRadioStateDisabled",
                            "MessageBoxRadioStateDisabledTitle",
                            "MessageBoxRadioStateUnknown",
                            "MessageBoxRadioStateUnknownTitle",
                            "MessageBoxConnectNetworkTitle",
                            "MessageBoxConnectNetworkAccessRevoked",
                            "MessageBoxConnectNetworkInvalidCredential",
                            "MessageBoxConnectNetworkNetworkNotAvailable",
                            "MessageBoxConnectNetworkTimeout",
                            "MessageBoxConnectNetworkUnsupportedProtocol",
                            "MessageBoxConnectNetworkUnspecifiedConnectError",
                            "MessageBoxButtonCloseApp",
                            "MessageBoxButtonTryAgain",
                            "MessageBoxButtonUse",
                            "MessageBoxButtonChange",
                            "MessageBoxButtonTurnWifiOn",
                            "MessageBoxButtonTryReconnect",
                            "MessageBoxButtonClose"}) {
        // An empty result counts as a missing text. EXPECT and not ASSERT, so that a single run
        // names each key without one.
        EXPECT_FALSE(strings.GetString(QLatin1String(key)).isEmpty()) << key;
    }
}

} // namespace
