/*
 * Exercises the form that connects to a chosen network, from picking a row to the answer of the
 * attempt. One group checks the comma-separated list of remembered networks, a second drives the
 * form over three hand-made rows, and a third connects through a simulated Wi-Fi building. User
 * actions are played in through the Report functions of the controls, and the results are read
 * back from the controls, the settings and the scan engine.
 */
#include "PageTestPlatform.h"

#include "platform/WiFiBackend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

namespace {

using pagetest::PageFixture;
using platform::Visibility;
using Tolvane::MainPage;

// One call on the remembered list: stored is the list before it and storedAfter the list after it.
// With doTestOnly the call just asks whether the network is in the list, and result is its answer;
// calls that may change the list return false in these cases.
struct RememberCase {
    const char* name;
    const char* stored;
    std::optional<const char*> bssid;
    bool autoIsChecked;
    bool doTestOnly;
    bool result;
    const char* storedAfter;
};
class RememberedNetworks : public PageFixture, public testing::WithParamInterface<RememberCase> {};

TEST_P(RememberedNetworks, KeepsAtMostTenInOrderWithoutStrayCommas) {
    const RememberCase& c = GetParam();
    // The list is stored before the page is made, so the page starts out with it.
    Store(QStringLiteral("automaticallyConnectList"), QString::fromLatin1(c.stored));
    auto& p = MakePage();
    const std::optional<QString> bssid =
        c.bssid ? std::optional<QString>(QString::fromLatin1(*c.bssid)) : std::nullopt;
    EXPECT_EQ(p.AutomaticallyConnectMacAddress(bssid, c.autoIsChecked, c.doTestOnly), c.result);
    EXPECT_EQ(p.appSettings->AutomaticallyConnectList(), QString::fromLatin1(c.storedAfter));
}

// In the eleventh-entry case the list already holds 1 to 10, so K is appended and 1 is dropped
// from the front, which keeps the count at ten. Adding a known entry changes neither its place nor
// the list, and a missing BSSID leaves the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedNetworks,
    testing::Values(RememberCase{"FirstOne", "", "A", true, false, false, "A"},
                    RememberCase{"EleventhDropsTheOldest", "1,2,3,4,5,6,7,8,9,10", "K", true, false,
                                 false, "2,3,4,5,6,7,8,9,10,K"},
                    RememberCase{"AlreadyRemembered", "A,B", "B", true, false, false, "A,B"},
                    RememberCase{"UntickedForgets", "A,B,C", "B", false, false, false, "A,C"},
                    RememberCase{"ForgettingTheFirstLeavesNoLeadingComma", "A,B", "A", false, false,
                                 false, "B"},
                    RememberCase{"TestFindsIt", "A,B", "B", false, true, true, "A,B"},
                    RememberCase{"TestNeverWrites", "A", "B", true, true, false, "A"},
                    RememberCase{"CaseCounts", "aa:bb", "AA:BB", false, true, false, "aa:bb"},
                    RememberCase{"NoBssid", "A", std::nullopt, true, false, false, "A"}),
    [](const auto& info) { return std::string(info.param.name); });

// The network tab with the form open over three rows: a visible network, a hidden one and one
// out of range.
struct FormFixture : PageFixture {
    // Bound before the constructor body runs, because Row() adds to this page's model.
    MainPage& p = MakePage();

    FormFixture() {
        Row(QStringLiteral("Home"), QStringLiteral("aa:00:00:00:00:01"), false);
        Row(QString(), QStringLiteral("aa:00:00:00:00:02"), false);
        Row(QStringLiteral("Far away"), QStringLiteral("aa:00:00:00:00:03"), true);
        p.appBarButtonConnect->ReportClick();
    }

    // Keeps the shown and the scanned values apart, as the form depends on the difference. The row
    // shows a placeholder name and an upper-case BSSID, while the network copy keeps the empty
    // name that marks a hidden network and the BSSID as it was given.
    std::shared_ptr<Connectivity::WiFi::NetworkItem> Row(const QString& ssid, const QString& bssid,
                                                         bool outOfRange) {
        auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
        platform::WiFiAvailableNetwork entry;
        entry.Ssid = ssid;
        entry.Bssid = bssid;
        row->SetSsid(ssid.isEmpty() ? QStringLiteral("Hidden network") : ssid);
        row->SetBssid(bssid.toUpper());
        row->SetWiFiAvailableNetworkCopy(entry);
        row->SetIsOutOfRange(outOfRange ? Visibility::Visible : Visibility::Collapsed);
        p.networkData->networkItemsExcellent.Add(row);
        return row;
    }
    // Matches the BSSID in the network copy, since the row's own is upper-case. It needs a copy on
    // every row, and gives -1 if none matches, which as a selection means no row.
    int IndexOf(const QString& bssid) const {
        const auto& rows = p.networkData->networkItemsExcellent;
        for (qsizetype i = 0; i < rows.Count(); ++i) {
            if (rows[i]->WiFiAvailableNetworkCopy()->Bssid == bssid) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // This is not the opposite of InputsDisabled(): if the three controls disagree, both return
    // false, so a test that expects either one also proves that the controls change together.
    bool InputsEnabled() const {
        return p.PasswordBoxConnectToNetworkPassword->IsEnabled() &&
               p.CheckBoxConnectToNetworkReconnect->IsEnabled() &&
               p.ButtonConnectToNetworkConnect->IsEnabled();
    }
    bool InputsDisabled() const {
        return !p.PasswordBoxConnectToNetworkPassword->IsEnabled() &&
               !p.CheckBoxConnectToNetworkReconnect->IsEnabled() &&
               !p.ButtonConnectToNetworkConnect->IsEnabled();
    }
};

TEST_F(FormFixture, OpensTintedAndClosesCleared) {
    EXPECT_EQ(p.GridConnectToNetwork->Visibility(), Visibility::Visible);
    // The list moves down to make room for the form, from a top margin of 68 to 216, and has to
    // return to 68 on closing.
    EXPECT_EQ(p.ScrollViewerNetworks->Margin().Top, 216.0);
    EXPECT_EQ(p.ListViewNetworksExcellent->SelectionMode(),
              platform::ui::ListViewSelectionMode::Single);
    // An alpha of 102 is 40 % of 255; once the form is closed the tint is fully transparent.
    EXPECT_EQ(p.appBarButtonConnect->Background()->Color.A, 102) << "light theme";
    EXPECT_TRUE(p.backButtonRequestedConnect);
    p.ListViewNetworksExcellent->ReportSelection(0);
    // The row and the password are set so that closing has something to clear. Without them the
    // checks on the empty fields below would prove little.
    p.PasswordBoxConnectToNetworkPassword->ReportPassword(QStringLiteral("secret"));

    // The back request closes the form.
    EXPECT_TRUE(p.RaiseBackRequested());
    EXPECT_EQ(p.GridConnectToNetwork->Visibility(), Visibility::Collapsed);
    EXPECT_EQ(p.ScrollViewerNetworks->Margin().Top, 68.0);
    EXPECT_EQ(p.appBarButtonConnect->Background()->Color.A, 0);
    EXPECT_EQ(p.ListViewNetworksExcellent->SelectedIndex(), -1);
    EXPECT_TRUE(p.PasswordBoxConnectToNetworkPassword->Password().isEmpty());
    EXPECT_TRUE(p.TextBoxConnectToNetworkSsid->Text().isEmpty());
    EXPECT_TRUE(InputsDisabled());
    EXPECT_FALSE(p.backButtonRequestedConnect);
}

TEST_F(FormFixture, NothingChosenMeansNothingToConnect) {
    // Typed into the box by any means, a name alone enables nothing.
    p.TextBoxConnectToNetworkSsid->ReportText(QStringLiteral("Typed"));
    EXPECT_TRUE(InputsDisabled());
    EXPECT_TRUE(p.TextBoxConnectToNetworkSsid->IsReadOnly());
    // Called directly, past the disabled button, to show that the handler itself refuses to start
    // without a chosen network and leaves the form open.
    p.ButtonConnectToNetworkConnect_Click(nullptr, {});
    EXPECT_FALSE(p.wiFiScan->connectingRightNow);
    EXPECT_EQ(p.GridConnectToNetwork->Visibility(), Visibility::Visible);
}

TEST_F(FormFixture, AVisibleNetworkFillsTheNameAndFocusesThePassword) {
    // The spy has to exist before the selection, because the focus request is a signal sent while
    // the selection is handled.
    QSignalSpy focus(p.PasswordBoxConnectToNetworkPassword,
                     &platform::ui::FrameworkElement::FocusRequested);
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:01")));
    EXPECT_EQ(p.TextBoxConnectToNetworkSsid->Text(), QStringLiteral("Home"));
    EXPECT_TRUE(p.TextBoxConnectToNetworkSsid->IsReadOnly());
    EXPECT_TRUE(InputsEnabled());
    EXPECT_EQ(focus.count(), 1);
}

TEST_F(FormFixture, AHiddenNetworkTakesATypedName) {
    QSignalSpy nameFocus(p.TextBoxConnectToNetworkSsid,
                         &platform::ui::FrameworkElement::FocusRequested);
    QSignalSpy passwordFocus(p.PasswordBoxConnectToNetworkPassword,
                             &platform::ui::FrameworkElement::FocusRequested);
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:02")));
    // The row shows a placeholder name, which must not land in the box as if it were the real one.
    // The box stays empty and becomes writable, and the inputs wait for a name.
    EXPECT_TRUE(p.TextBoxConnectToNetworkSsid->Text().isEmpty());
    EXPECT_FALSE(p.TextBoxConnectToNetworkSsid->IsReadOnly());
    EXPECT_TRUE(InputsDisabled());
    EXPECT_EQ(nameFocus.count(), 1);
    // Focus goes to the name and not to the password, since the password box is still disabled at
    // this point.
    EXPECT_EQ(passwordFocus.count(), 0);
    p.TextBoxConnectToNetworkSsid->ReportText(QStringLiteral("Attic"));
    EXPECT_TRUE(InputsEnabled());
    // Enter without a password moves on to the password.
    p.TextBoxConnectToNetworkSsid->ReportKeyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(passwordFocus.count(), 1);
    EXPECT_FALSE(p.wiFiScan->connectingRightNow);
}

TEST_F(FormFixture, AnOutOfRangeRowCannotBeChosen) {
    // A valid row is chosen first, so the next step shows that the refused row also drops the
    // earlier choice and does not leave the form aimed at the old network.
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:01")));
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:03")));
    EXPECT_EQ(p.ListViewNetworksExcellent->SelectedIndex(), -1);
    EXPECT_FALSE(p.selectedWiFiAvailableNetwork);
    EXPECT_TRUE(InputsDisabled());
}

TEST_F(FormFixture, LookingAtARememberedNetworkNeverForgetsIt) {
    // The entry is the BSSID in the lower-case form of the network copy; comparison with the list
    // is case-sensitive.
    p.appSettings->SetAutomaticallyConnectList(QStringLiteral("aa:00:00:00:00:01"));
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:01")));
    EXPECT_TRUE(p.CheckBoxConnectToNetworkReconnect->IsChecked());
    // Choosing another network, and closing the form, untick the box without the user.
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:02")));
    // The button toggles the form, so this second click closes it.
    p.appBarButtonConnect->ReportClick();
    EXPECT_EQ(p.appSettings->AutomaticallyConnectList(), QStringLiteral("aa:00:00:00:00:01"));

    // The user's own untick forgets it.
    p.appBarButtonConnect->ReportClick();
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:01")));
    // Selecting the remembered row has ticked the box again, so this click is an untick. It
    // differs from the unticks above in coming from the user, and so it may change the stored
    // list.
    p.CheckBoxConnectToNetworkReconnect->ReportClick();
    EXPECT_EQ(p.appSettings->AutomaticallyConnectList(), QString());
}

// The chosen network is held by the page and not just by the list's selection. Taking the row out
// makes the list lose its selection, and the page must not read that as the user choosing nothing,
// or a half-typed password would be wiped by a background update.
TEST_F(FormFixture, ASortOrAFilterPassKeepsWhatTheUserTyped) {
    const QString home = QStringLiteral("aa:00:00:00:00:01");
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(home));
    p.PasswordBoxConnectToNetworkPassword->ReportPassword(QStringLiteral("half typ"));
    auto& rows = p.networkData->networkItemsExcellent;
    // A sort moves rows by taking them out and putting them back.
    const auto row = rows.At(IndexOf(home));
    // The local row keeps the item alive while it is out of the list. Two rows are left after the
    // removal, so inserting at 2 puts it at the end.
    rows.RemoveAt(IndexOf(home));
    rows.Insert(2, row);
    EXPECT_EQ(p.PasswordBoxConnectToNetworkPassword->Password(), QStringLiteral("half typ"));
    EXPECT_EQ(p.TextBoxConnectToNetworkSsid->Text(), QStringLiteral("Home"));
    EXPECT_TRUE(InputsEnabled());
    // The list does not get its selection back by itself; this pass finds the row of the held
    // network and selects it at its new index.
    p.ConnectedNetworkUpdater();
    EXPECT_EQ(p.ListViewNetworksExcellent->SelectedIndex(), 2) << "the row is shown chosen again";
    // A filter pass rebuilds the list.
    rows.Clear();
    // Just the one row returns, as if a filter had dropped the others.
    rows.Add(row);
    EXPECT_EQ(p.PasswordBoxConnectToNetworkPassword->Password(), QStringLiteral("half typ"));
    EXPECT_EQ(p.selectedWiFiAvailableNetwork->Bssid, home);
}

TEST_F(FormFixture, ConnectHandsOverThePasswordAndClearsIt) {
    p.ListViewNetworksExcellent->ReportSelection(IndexOf(QStringLiteral("aa:00:00:00:00:01")));
    p.PasswordBoxConnectToNetworkPassword->ReportPassword(QStringLiteral("secret"));
    // Ticking the box already writes the BSSID to the remembered list; what is checked after the
    // connect is that closing the form did not remove it.
    p.CheckBoxConnectToNetworkReconnect->ReportClick();
    p.ButtonConnectToNetworkConnect->ReportClick();
    // The clock has not moved since the click, so the attempt is still open, although the form is
    // closed and the password box is empty.
    EXPECT_TRUE(p.wiFiScan->connectingRightNow);
    EXPECT_EQ(p.GridConnectToNetwork->Visibility(), Visibility::Collapsed);
    EXPECT_TRUE(p.PasswordBoxConnectToNetworkPassword->Password().isEmpty());
    EXPECT_EQ(p.appSettings->AutomaticallyConnectList(), QStringLiteral("aa:00:00:00:00:01"));
    // The password is in no setting.
    for (const auto& [key, value] : settings->values) {
        // Values of other types are skipped, as they cannot hold the typed text. The key is
        // printed so that a failure names the setting.
        if (const auto* text = std::get_if<QString>(&value)) {
            EXPECT_FALSE(text->contains(QStringLiteral("secret"))) << key.toStdString();
        }
    }
    p.ConnectedNetworkUpdater();
    EXPECT_EQ(p.TextblockTextAnalyze->Text(), p.GetStringFromResource("NavigationTabConnecting"));
}

// Connecting through the form on the simulated building, to each kind of answer its scenario
// gives.
struct OutcomeCase {
    const char* name;
    const char* ssid;
    const char* password;
    std::optional<platform::WiFiConnectionStatus> failure; // none: connected
};
// Runs the page against simulated Wi-Fi, where scans and connection attempts finish over time, so
// the tests have to pump the clock and the event loop and not just call and compare.
class ConnectOutcome : public PageFixture, public testing::WithParamInterface<OutcomeCase> {
protected:
    // Installed before a test makes its page, so that the page is built on the simulated adapter.
    ConnectOutcome() { platform::InstallSimulatedWiFi(platform, QString()); }
    // Background work may still refer to the page, and this body runs before the fixture's own
    // members are destroyed. Both timers are stopped first so that no new work begins, then the
    // running refresh and the page's task are allowed to finish. A test that made no page has
    // nothing to wait for.
    ~ConnectOutcome() override {
        if (!page) {
            return;
        }
        page->timer->Stop();
        page->wiFiScan->timer->Stop();
        RunUntil([this] {
            return !page->networkData->IsRefreshRunning() && (!page->task || page->task->isReady());
        });
    }
    // Each pass moves the fake clock by 50 ms and then gives Qt up to 5 ms for queued events,
    // since the work depends on both. The deadline of 30 seconds is real time. Running out of it
    // is not reported, so callers must check the condition again afterwards.
    template <typename Condition> void RunUntil(Condition condition) {
        QDeadlineTimer deadline(30000);
        while (!condition() && !deadline.hasExpired()) {
            scheduler->AdvanceBy(platform::milliseconds{50});
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
};

TEST_P(ConnectOutcome, EndsAsTheBuildingAnswers) {
    const OutcomeCase& c = GetParam();
    // Stored before the page is made and replaced by the page's own version before navigation, so
    // that OnNavigatedTo() finds the two equal.
    Store(QStringLiteral("lastAppVersion"), QStringLiteral("0.0.0"));
    auto& p = MakePage(QStringLiteral("EU"));
    p.appSettings->SetLastAppVersion(p.GetCurrentAppVersion());
    p.OnNavigatedTo();
    const QString ssid = QString::fromLatin1(c.ssid);
    // Looks the row up afresh on each call, because scans can change the list between calls. Rows
    // without a network copy are passed over, and so are out-of-range rows, which the form would
    // refuse.
    const auto index = [&] {
        const auto& rows = p.networkData->networkItemsExcellent;
        for (qsizetype i = 0; i < rows.Count(); ++i) {
            if (rows[i]->WiFiAvailableNetworkCopy() &&
                rows[i]->WiFiAvailableNetworkCopy()->Ssid == ssid &&
                rows[i]->IsOutOfRange() != Visibility::Visible) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    RunUntil(
        [&] { return index() >= 0 && p.GridProgressRing->Visibility() == Visibility::Collapsed; });
    // The wait above may have ended at its deadline, so this stops the test before -1 is used as a
    // selection.
    ASSERT_GE(index(), 0);
    p.Window().ReportKeyDown(Qt::Key_3, Qt::NoModifier);
    p.appBarButtonConnect->ReportClick();
    p.ListViewNetworksExcellent->ReportSelection(index());
    ASSERT_TRUE(p.selectedWiFiAvailableNetwork);
    p.PasswordBoxConnectToNetworkPassword->ReportPassword(QString::fromLatin1(c.password));
    p.ButtonConnectToNetworkConnect->ReportClick();
    ASSERT_TRUE(p.wiFiScan->connectingRightNow);
    // Success ends the attempt without a dialog, while a failure shows one. Waiting for either
    // covers both kinds of case without running to the deadline.
    RunUntil([&] { return !p.wiFiScan->connectingRightNow || dialogs->IsShowing(); });
    if (!c.failure) {
        EXPECT_FALSE(dialogs->IsShowing());
        EXPECT_FALSE(p.wiFiScan->connectingRightNow);
        return;
    }
    ASSERT_TRUE(dialogs->IsShowing());
    // Just the start is compared, so the dialog may add more text after the error message.
    EXPECT_TRUE(dialogs->Last().Content.startsWith(p.wiFiScan->ConnectionErrorToString(*c.failure)))
        << dialogs->Last().Content.toStdString();
    // The attempt is checked after the dialog has been answered, when neither the connecting state
    // nor the stored credential may remain.
    dialogs->Answer(QStringLiteral("Close"));
    EXPECT_FALSE(p.wiFiScan->connectingRightNow);
    EXPECT_FALSE(p.wiFiScan->passwordCredentialForConnect) << "the password goes with the attempt";
}

using S = platform::WiFiConnectionStatus;
// The first two cases use the same network and differ in the password alone, which separates
// success from a wrong credential. In the others the chosen network decides the answer.
INSTANTIATE_TEST_SUITE_P(
    DefaultBuilding, ConnectOutcome,
    testing::Values(OutcomeCase{"Success", "Lindqvist-Home", "correct horse battery", std::nullopt},
                    OutcomeCase{"WrongPassword", "Lindqvist-Home", "wrong", S::InvalidCredential},
                    OutcomeCase{"Unsupported", "Brightline Office", "x",
                                S::UnsupportedAuthenticationProtocol},
                    OutcomeCase{"Revoked", "Pixel 8 Pro", "x", S::AccessRevoked},
                    OutcomeCase{"Gone", "Grandpa", "", S::NetworkNotAvailable},
                    OutcomeCase{"Timeout", "Hytte-Router", "x", S::Timeout}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
