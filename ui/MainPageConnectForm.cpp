/*
 * Opens and closes the form from the app bar button, follows the list's selection into the form
 * and hands the finished choice to wiFiScan. Selection changes go through ShownNetworkRows to
 * ChooseConnectRow, KeepChosenRowSelected or ClearConnectForm; the name box then unlocks the other
 * inputs. selectedWiFiAvailableNetwork is the choice that these steps share, and
 * connectFormResetting marks changes made by the code rather than by the user. Connecting reads
 * the inputs first, updates the remembered access points and closes the form last, because closing
 * empties it.
 */
#include "ui/MainPage.h"

#include "platform/AppTheme.h"
#include "platform/Platform.h"
#include "platform/Secret.h"
#include "ui/NetworkListModel.h"

// The connect form above the network list: the user picks a network in the list, types its
// password (and, for a network that hides its name, the name), chooses whether the system
// reconnects to it by itself, and connects. The chosen network is held by its entry, not by its
// place in the list, so that a sort or a filter pass never empties the form under the user.

namespace Tolvane {

using platform::Visibility;
using platform::ui::Element;

namespace {

// Upper bound of the stored reconnect list; adding an eleventh address drops the one at the front,
// which was added longest ago.
constexpr int kRememberedNetworks = 10;

// Empty both when no network is given and when the network has no address.
std::optional<QString> BssidOf(const std::optional<platform::WiFiAvailableNetwork>& network) {
    return network ? network->Bssid : std::nullopt;
}

} // namespace

const platform::ObservableList<Connectivity::WiFi::NetworkItem>&
MainPage::ShownNetworkRows() const {
    // The list view's index counts rows of the source it is bound to, so it must be looked up in
    // the matching collection. With the other one, the same index could name a different network
    // whenever a filter is on.
    return ListViewNetworksExcellent->ItemsSource() == networksModel_.get()
               ? networkData->networkItemsExcellent
               : networkData->networkItemsExcellentFiltered;
}

void MainPage::appBarButtonConnect_Click(Element* /*sender*/,
                                         const platform::ui::RoutedEventArgs& /*e*/) {
    platform::Thickness margin = ScrollViewerNetworks->Margin();
    // The form's visibility is the toggle's state: a visible form is closed, a collapsed one
    // opened. Callers that want it closed must therefore call while it is open.
    if (GridConnectToNetwork->Visibility() == Visibility::Visible) {
        GridConnectToNetwork->SetVisibility(Visibility::Collapsed);
        if (networkData->connectedItem && networkData->connectedItem->Bssid()) {
            StackPanelConnectedNetwork->SetVisibility(Visibility::Visible);
        }
        // The list starts at 68 with the form closed and at 216 with it open, which leaves 148
        // more for the form above it.
        margin.Top = 68.0;
        appBarButtonConnect->SetBackground(platform::MakeBrush(platform::Color{0, 0, 0, 0}));
        ListViewNetworksExcellent->SetIsHitTestVisible(false);
        // Cleared before the selection mode goes to None, so that the selection drops while
        // connectFormResetting is set. A drop outside that guard, with a network still chosen,
        // would be answered by KeepChosenRowSelected, which selects the row again.
        ClearConnectForm();
        ListViewNetworksExcellent->SetSelectionMode(platform::ui::ListViewSelectionMode::None);
        if (backButtonRequestedConnect) {
            UnregisterConnectBackHandler();
        }
    } else {
        StackPanelConnectedNetwork->SetVisibility(Visibility::Collapsed);
        GridConnectToNetwork->SetVisibility(Visibility::Visible);
        margin.Top = 216.0;
        const platform::Brush primary = GetBrushFromResource(QStringLiteral("PrimaryColor"));
        // The fixed colour stands in when the resource has no brush. The alpha below is full in
        // the dark theme and 102 of 255, or 40%, otherwise, also when there is no theme object.
        platform::Color tint = primary ? primary->Color : platform::Color{0xFF, 0x00, 0x78, 0xD7};
        const bool dark = platform_.theme &&
                          platform_.theme->RequestedTheme() == platform::ApplicationTheme::Dark;
        tint.A = dark ? 255 : 102;
        appBarButtonConnect->SetBackground(platform::MakeBrush(tint));
        ListViewNetworksExcellent->SetIsHitTestVisible(true);
        ListViewNetworksExcellent->SetSelectionMode(platform::ui::ListViewSelectionMode::Single);
        ListViewNetworksExcellent->Focus(platform::ui::FocusState::Programmatic);
        // The flag pairs registering with unregistering, so opening the form does not add a second
        // back handler while one is in place.
        if (!backButtonRequestedConnect) {
            RegisterConnectBackHandler();
        }
    }
    ScrollViewerNetworks->SetMargin(margin);
}

void MainPage::ClearConnectForm() {
    // The changes below can raise the handlers for the selection and the untick. Both return at
    // once while this flag is set; without it, showing the box unticked would take the network off
    // the reconnect list. The flag must be down again before the user's next action.
    connectFormResetting = true;
    ListViewNetworksExcellent->SetSelectedIndex(-1);
    CheckBoxConnectToNetworkReconnect->SetIsChecked(false);
    TextBoxConnectToNetworkSsid->SetText(QString(QLatin1String("")));
    PasswordBoxConnectToNetworkPassword->SetPassword(QString(QLatin1String("")));
    selectedWiFiAvailableNetwork.reset();
    connectFormResetting = false;
    // Nothing chosen: the name box takes neither pointer nor keyboard.
    TextBoxConnectToNetworkSsid->SetIsHitTestVisible(false);
    TextBoxConnectToNetworkSsid->SetIsReadOnly(true);
    // Set after the text, because the name box's TextChanged handler does not look at the guard.
    // With no network chosen it arrives at the same disabled state.
    for (platform::ui::Control* input : std::initializer_list<platform::ui::Control*>{
             PasswordBoxConnectToNetworkPassword, CheckBoxConnectToNetworkReconnect,
             ButtonConnectToNetworkConnect}) {
        input->SetIsEnabled(false);
    }
    TextBoxConnectToNetworkSsid->SetPlaceholderText(
        GetStringFromResource(QStringLiteral("ConnectNetworkSsidPlaceholderText")));
}

// Needs a row that holds a network copy, which the selection handler checks before calling. A
// network with a name fills the box read-only and moves on to the password; one without a name
// leaves the box open for typing and keeps the other inputs locked until TextChanged sees some
// text.
void MainPage::ChooseConnectRow(const std::shared_ptr<Connectivity::WiFi::NetworkItem>& row) {
    const platform::WiFiAvailableNetwork& network = *row->WiFiAvailableNetworkCopy();
    TextBoxConnectToNetworkSsid->SetPlaceholderText(
        GetStringFromResource(QStringLiteral("ConnectNetworkSsidHiddenPlaceholderText")));
    const bool hidden = network.Ssid.isEmpty();
    connectFormResetting = true;
    TextBoxConnectToNetworkSsid->SetText(network.Ssid);
    PasswordBoxConnectToNetworkPassword->SetPassword(QString(QLatin1String("")));
    selectedWiFiAvailableNetwork = network;
    // Asks in test mode, which leaves the stored list alone: the tick shows whether this access
    // point is already remembered.
    CheckBoxConnectToNetworkReconnect->SetIsChecked(
        AutomaticallyConnectMacAddress(network.Bssid, false, true));
    connectFormResetting = false;
    TextBoxConnectToNetworkSsid->SetIsHitTestVisible(hidden);
    TextBoxConnectToNetworkSsid->SetIsReadOnly(!hidden);
    for (platform::ui::Control* input : std::initializer_list<platform::ui::Control*>{
             PasswordBoxConnectToNetworkPassword, CheckBoxConnectToNetworkReconnect,
             ButtonConnectToNetworkConnect}) {
        input->SetIsEnabled(!hidden);
    }
    if (hidden) {
        TextBoxConnectToNetworkSsid->Focus(platform::ui::FocusState::Programmatic);
    } else {
        PasswordBoxConnectToNetworkPassword->Focus(platform::ui::FocusState::Programmatic);
    }
}

void MainPage::ListViewNetworksExcellent_SelectionChanged(
    Element* /*sender*/, const platform::ui::SelectionChangedEventArgs& e) {
    if (connectFormResetting) {
        return;
    }
    // With nothing selected the index is -1, and the code below counts on At giving an empty row
    // for it.
    const auto& rows = ShownNetworkRows();
    const int index = ListViewNetworksExcellent->SelectedIndex();
    std::shared_ptr<Connectivity::WiFi::NetworkItem> row = rows.At(index);
    // A row marked out of range counts as no row, so picking one clears the form instead of
    // offering a network that cannot be reached.
    if (row && row->IsOutOfRange() == Visibility::Visible) {
        row.reset();
    }
    const bool usable = row && row->Ssid() && row->WiFiAvailableNetworkCopy();
    if (usable) {
        // The same access point again (the list moved it): the form keeps what the user typed.
        if (!selectedWiFiAvailableNetwork ||
            BssidOf(selectedWiFiAvailableNetwork) != row->WiFiAvailableNetworkCopy()->Bssid) {
            ChooseConnectRow(row);
        }
    } else if (e.NewIndex < 0 && selectedWiFiAvailableNetwork) {
        // The list dropped the selection itself (a sort moved the row out and back, a filter
        // pass rebuilt the list): the choice stays, and is shown again once the row is back.
        KeepChosenRowSelected();
    } else {
        ClearConnectForm();
    }
    // Marks that the selection has changed since the last connect, which lets an untick by the
    // user forget the network. Changes made under the guard return earlier and do not set it.
    isNewNetworkSelected = true;
}

void MainPage::KeepChosenRowSelected() {
    // Selecting a row here raises SelectionChanged again; that handler finds the same address and
    // leaves the typed password alone. If no row matches, the choice stays without a selection,
    // and ConnectedNetworkUpdater tries again while the form is open.
    if (!selectedWiFiAvailableNetwork || ListViewNetworksExcellent->SelectedIndex() >= 0) {
        return;
    }
    const auto& rows = ShownNetworkRows();
    const std::optional<QString> bssid = BssidOf(selectedWiFiAvailableNetwork);
    for (qsizetype i = 0; i < rows.Count(); ++i) {
        const auto& copy = rows[i]->WiFiAvailableNetworkCopy();
        if (copy && copy->Bssid == bssid && rows[i]->IsOutOfRange() != Visibility::Visible) {
            ListViewNetworksExcellent->SetSelectedIndex(static_cast<int>(i));
            return;
        }
    }
}

void MainPage::TextBoxConnectToNetworkSsid_TextChanged(Element* /*sender*/,
                                                       const platform::ui::RoutedEventArgs& /*e*/) {
    // Only a chosen network can be connected to, whatever the box holds.
    const bool ready =
        selectedWiFiAvailableNetwork && !TextBoxConnectToNetworkSsid->Text().isEmpty();
    // For a network that hides its name this unlocks the inputs at the first character and locks
    // them again when the box is emptied.
    for (platform::ui::Control* input : std::initializer_list<platform::ui::Control*>{
             PasswordBoxConnectToNetworkPassword, CheckBoxConnectToNetworkReconnect,
             ButtonConnectToNetworkConnect}) {
        input->SetIsEnabled(ready);
    }
}

void MainPage::TextBoxConnectToNetworkSsid_KeyDown(Element* /*sender*/,
                                                   platform::ui::KeyRoutedEventArgs& e) {
    if (e.Key != platform::VirtualKey::Enter) {
        return;
    }
    // Enter connects when name and password are both filled, moves to the password when only the
    // name is, and does nothing on an empty name. A network without a password is connected with
    // the button.
    if (!TextBoxConnectToNetworkSsid->Text().isEmpty() &&
        !PasswordBoxConnectToNetworkPassword->Password().isEmpty()) {
        ButtonConnectToNetworkConnect_Click(ButtonConnectToNetworkConnect,
                                            platform::ui::RoutedEventArgs{});
    } else if (!TextBoxConnectToNetworkSsid->Text().isEmpty()) {
        PasswordBoxConnectToNetworkPassword->Focus(platform::ui::FocusState::Programmatic);
    }
}

void MainPage::PasswordBoxConnectToNetworkPassword_KeyDown(Element* /*sender*/,
                                                           platform::ui::KeyRoutedEventArgs& e) {
    if (e.Key == platform::VirtualKey::Enter && !TextBoxConnectToNetworkSsid->Text().isEmpty() &&
        !PasswordBoxConnectToNetworkPassword->Password().isEmpty()) {
        ButtonConnectToNetworkConnect_Click(ButtonConnectToNetworkConnect,
                                            platform::ui::RoutedEventArgs{});
    }
}

void MainPage::CheckBoxConnectToNetworkReconnect_Unchecked(
    Element* /*sender*/, const platform::ui::RoutedEventArgs& /*e*/) {
    // Only the user's own untick forgets a network: the form's resets merely show it unticked.
    if (connectFormResetting || !isNewNetworkSelected) {
        return;
    }
    // Without a chosen network, or with one that has no address, this call changes nothing.
    AutomaticallyConnectMacAddress(BssidOf(selectedWiFiAvailableNetwork), false, false);
}

void MainPage::ButtonConnectToNetworkConnect_Click(Element* /*sender*/,
                                                   const platform::ui::RoutedEventArgs& /*e*/) {
    isNewNetworkSelected = false;
    // The key handlers call this method directly, so a disabled button has to be checked here as
    // well.
    if (!selectedWiFiAvailableNetwork || !ButtonConnectToNetworkConnect->IsEnabled()) {
        return;
    }
    const bool reconnect = CheckBoxConnectToNetworkReconnect->IsChecked();
    QString password = PasswordBoxConnectToNetworkPassword->Password();
    // Stays null when no password was typed, so an open network is passed on without a credential
    // instead of with an empty one.
    std::shared_ptr<const platform::PasswordCredential> credential;
    if (!password.isEmpty()) {
        credential = std::make_shared<const platform::PasswordCredential>(
            platform::PasswordCredential{platform::Secret::TakeFrom(password)});
    }
    PasswordBoxConnectToNetworkPassword->SetPassword(QString(QLatin1String("")));
    const std::optional<platform::WiFiAvailableNetwork> network = selectedWiFiAvailableNetwork;
    // Raised before the attempt starts, so that UpdateConnectedTabIcon shows the connecting state
    // from its next call on.
    wiFiScan->connectingRightNow = true;
    auto connecting = wiFiScan->ConnectToNetwork(network, reconnect, std::move(credential),
                                                 TextBoxConnectToNetworkSsid->Text());
    // The attempt is not awaited, so the lines below run without knowing its outcome. With the box
    // unticked, the next call also takes a remembered network off the list.
    static_cast<void>(connecting);
    AutomaticallyConnectMacAddress(BssidOf(network), reconnect, false);
    // Comes last: the form is open here, so the toggle closes it, and closing clears the name, the
    // tick and the chosen network read above.
    appBarButtonConnect_Click(appBarButtonConnect, platform::ui::RoutedEventArgs{});
}

// Tests, adds or removes one address in the comma-separated setting. True comes back only from a
// test that finds the address; adding and removing return false even when they succeed, so their
// result says nothing. A test that finds nothing falls through both branches below without
// writing.
bool MainPage::AutomaticallyConnectMacAddress(const std::optional<QString>& bssid,
                                              bool autoIsChecked, bool doTestOnly) {
    const QString stored = appSettings->AutomaticallyConnectList();
    if (!bssid) {
        return false;
    }
    QStringList entries = stored.split(QLatin1Char(','));
    const bool found = entries.contains(*bssid);
    if (found && doTestOnly) {
        return true;
    }
    // Joins the entries and tidies the text: spaces go, and so do leading commas. An empty entry
    // followed by A joins to ",A" and is stored as "A".
    const auto store = [this](const QStringList& list) {
        QString text = list.join(QLatin1Char(','));
        text.replace(QStringLiteral(",,"), QStringLiteral(","));
        text.remove(QLatin1Char(' '));
        while (text.startsWith(QLatin1Char(','))) {
            text.remove(0, 1);
        }
        appSettings->SetAutomaticallyConnectList(text);
    };
    if (found && !autoIsChecked) {
        entries.removeOne(*bssid);
        store(entries);
    } else if (!found && autoIsChecked && !doTestOnly) {
        entries.append(*bssid);
        // An empty entry (of an empty list) does not count as a remembered network.
        entries.removeAll(QString());
        // New addresses go to the end, so the front is the oldest. With A to J stored, adding K
        // makes eleven and A is dropped.
        while (entries.size() > kRememberedNetworks) {
            entries.removeFirst();
        }
        store(entries);
    }
    return false;
}

} // namespace Tolvane
