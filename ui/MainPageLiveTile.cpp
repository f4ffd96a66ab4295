/*
 * Switches the live tile on or off from the stored setting, refreshes it, and prompts about
 * background access and the chosen adapter. Switching on asks for access, then either registers
 * the tasks or opens a message box that fits the answer; switching off clears the tile and
 * unregisters. Callers need not wait for these coroutines, so the ones that use page members after
 * a wait keep a weak pointer to life_ and test it first. Both prompts go through RunDialog, the
 * adapter prompt with a dialog guard taken beforehand.
 */
#include "ui/MainPage.h"

#include "companions/LiveTileCalculation.h"
#include "companions/LiveTileNotification.h"
#include "companions/LiveTileTasks.h"
#include "platform/BackgroundTasks.h"
#include "platform/Platform.h"
#include "platform/PlatformError.h"
#include "shell/AppData.h"
#include "ui/Logging.h"

// The live tile's switch, its background tasks and its refresh at suspension, and the prompt
// that asks whether the adapter the app picked is the one to use.

namespace Tolvane {

using platform::BackgroundAccessStatus;
using platform::Visibility;

// Goes by the argument and the stored setting together: true with the setting off takes the
// clearing branch, just as false does. The two early returns come before the request counter is
// raised, so on those systems nothing is asked, registered or cleared.
QCoro::Task<> MainPage::SetLiveTileStatus(bool enabled) {
    if (!AppData::isLiveTileSupportedOnPlatform) {
        LiveTileBorder->SetVisibility(Visibility::Collapsed);
        LiveTileStackPanel->SetVisibility(Visibility::Collapsed);
        LiveTileStackPanelWebsiteLink->SetVisibility(Visibility::Collapsed);
        co_return;
    }
    if (!AppData::isWindowsVersion14393OrGreater) {
        EnableLiveTileToggleSwitch->SetIsEnabled(false);
        SettingsEnableLiveTileWindowsVersionNoticeTextBlock->SetVisibility(Visibility::Visible);
        co_return;
    }
    const std::weak_ptr<char> alive = life_;
    // Callers do not wait: the switch may go off while an earlier request to switch on still
    // waits for the access answer. Only the latest request may act.
    const std::uint64_t request = ++liveTileStatusRequest_;
    bool failed = false;
    try {
        // A local owner, so the registry stays valid through the wait below even if the page goes
        // away meanwhile.
        const std::shared_ptr<platform::BackgroundTaskRegistry> registry =
            platform_.backgroundTasks;
        if (enabled && appSettings->EnableLiveTile()) {
            // Without a registry, switching on ends in the catch below and shows the error text,
            // while switching off just clears the tile and counts as success.
            if (!registry) {
                throw platform::PlatformError("no background tasks on this platform");
            }
            QCoro::Task<BackgroundAccessStatus> ask = registry->RequestAccessAsync();
            const BackgroundAccessStatus status = co_await std::move(ask);
            // The life test has to stand first, because the other two read page members. The
            // setting is read again since it can change during the wait; registering after it went
            // off would bring the tasks back. Leaving here also leaves the error text untouched.
            if (alive.expired() || request != liveTileStatusRequest_ ||
                !appSettings->EnableLiveTile()) {
                co_return;
            }
            const QString errorPage = QStringLiteral("\n\n") + AppData::websiteErrorMessages;
            switch (status) {
            case BackgroundAccessStatus::AlwaysAllowed:
            case BackgroundAccessStatus::AllowedSubjectToSystemPolicy:
                Notifications::LiveTileTasks::RegisterAll(*registry);
                // The next refusal by the user then offers Change again instead of Try again, see
                // OpenLiveTileMessageBox.
                backgroundSettingsOpened = false;
                break;
            // The refusals start a message box without waiting for it, and failed stays false, so
            // the general error text is collapsed even while the box is open.
            case BackgroundAccessStatus::DeniedByUser:
                OpenLiveTileMessageBox(GetStringFromResource(QStringLiteral(
                                           "MessageBoxBackgroundTasksAccessDeniedUser")) +
                                           errorPage,
                                       GetStringFromResource(QStringLiteral(
                                           "MessageBoxBackgroundTasksAccessDeniedUserTitle")),
                                       true);
                break;
            case BackgroundAccessStatus::DeniedBySystemPolicy:
                OpenLiveTileMessageBox(
                    GetStringFromResource(
                        QStringLiteral("MessageBoxBackgroundTasksAccessDeniedBySystemPolicy")) +
                        errorPage,
                    GetStringFromResource(
                        QStringLiteral("MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle")),
                    false);
                break;
            case BackgroundAccessStatus::Unspecified:
                OpenLiveTileMessageBox(
                    GetStringFromResource(
                        QStringLiteral("MessageBoxBackgroundTasksAccessDeniedUnspecified")) +
                        errorPage,
                    GetStringFromResource(QStringLiteral("MessageBoxRadioAccessUnspecifiedTitle")),
                    false);
                break;
            default:
                break;
            }
        } else {
            Notifications::LiveTileNotification(platform_).ClearTile();
            if (registry) {
                Notifications::LiveTileTasks::UnregisterAll(*registry);
            }
        }
    } catch (...) {
        platform::LogFailure(platform::lcTile(), QtWarningMsg,
                             "the tile's background tasks could not be set up",
                             platform::CurrentFailure());
        failed = true;
    }
    if (alive.expired()) {
        co_return;
    }
    // Set in both directions, so a request that goes through also takes away the error left by an
    // earlier one.
    SettingsEnableLiveTileUnspecifiedErrorTextBlock->SetVisibility(failed ? Visibility::Visible
                                                                          : Visibility::Collapsed);
}

// With enableCancel the box has two commands, Try again or Change at index 0 and the disabling one
// at index 1; without it the disabling command stands alone and no default is set here. The second
// string of each command is a fixed literal, so the choice can be told apart whatever language the
// label is in.
QCoro::Task<> MainPage::OpenLiveTileMessageBox(QString content, QString title, bool enableCancel) {
    platform::MessageDialog dialog;
    dialog.Content = std::move(content);
    dialog.Title = std::move(title);
    if (enableCancel) {
        dialog.Commands.push_back(backgroundSettingsOpened
                                      ? platform::UICommand{GetStringFromResource(QStringLiteral(
                                                                "MessageBoxButtonTryAgain")),
                                                            QStringLiteral("Try again Live-Tile")}
                                      : platform::UICommand{GetStringFromResource(QStringLiteral(
                                                                "MessageBoxButtonChange")),
                                                            QStringLiteral("Change Live-Tile")});
        dialog.DefaultCommandIndex = 0;
    }
    dialog.Commands.push_back(platform::UICommand{
        GetStringFromResource(QStringLiteral("MessageBoxButtonDisableLiveTile")),
        QStringLiteral("Disable Live-Tile")});
    QCoro::Task<> shown = RunDialog(std::move(dialog));
    co_await std::move(shown);
}

void MainPage::RegisterLiveTileAtStartup() {
    // Registering removes the earlier registrations first, so a start finds exactly the three
    // tasks whether or not they survived from the last run.
    if (appSettings && appSettings->EnableLiveTile()) {
        SetLiveTileStatus(true);
    }
}

// The calculation lives in this coroutine's frame, and waiting for the refresh keeps it there
// until the work is done. Handing the task on without waiting would destroy the object under a
// running refresh.
QCoro::Task<> MainPage::SetLiveTile(bool isConnectivityTrigger, bool isSuspending,
                                    QString publicIpAddress, QString manufacturer) {
    Notifications::LiveTileCalculation calculation(platform_);
    QCoro::Task<> refresh = calculation.SetLiveTile(
        isConnectivityTrigger, isSuspending, std::move(publicIpAddress), std::move(manufacturer));
    co_await std::move(refresh);
}

// Returns no answer despite its name. With the settings pane open, the dropped-down adapter list
// takes the place of the prompt and the flag is cleared; the early returns after that leave it
// set, so a later call tries again.
QCoro::Task<> MainPage::IsAdapterSettings() {
    if (!wiFiScan || !wiFiScan->initAdapterAtFirstStartMoreThanOne) {
        co_return;
    }
    if (SplitViewSettings->IsPaneOpen()) {
        wiFiScan->initAdapterAtFirstStartMoreThanOne = false;
        AdapterComboBox->SetIsDropDownOpen(true);
        co_return;
    }
    QString name;
    const int index = AdapterComboBox->SelectedIndex();
    const std::shared_ptr<const Connectivity::WiFi::WiFiScan::AdapterTable> adapters =
        wiFiScan->adaptersArray;
    // A negative or too large index gives no name and hence no prompt. With two adapters and index
    // 1, the name comes from column 1 of row 1.
    if (adapters && index >= 0 && static_cast<std::size_t>(index) < adapters->size()) {
        name = (*adapters)[static_cast<std::size_t>(index)][1];
    }
    if (name.isEmpty()) {
        co_return;
    }
    platform::MessageDialog dialog;
    dialog.Content = name;
    dialog.Title = textAdapter;
    dialog.Commands = {
        platform::UICommand{GetStringFromResource(QStringLiteral("MessageBoxButtonUseIt")),
                            QStringLiteral("Change adapter")},
        platform::UICommand{GetStringFromResource(QStringLiteral("MessageBoxButtonChangeAdapter")),
                            QStringLiteral("Change adapter, open settings")}};
    // Both indexes follow the order of the list above, so reordering the commands means changing
    // them too.
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = 1;
    // The guard is held through the pause, so no other dialog slips in before this one. A resume
    // meanwhile ends the claim and may show a dialog of its own: the prompt is then dropped,
    // and a later tick asks again.
    DialogGuardHold hold = DialogGuardHold::Take();
    if (!hold.Holds()) {
        co_return;
    }
    const std::weak_ptr<char> alive = life_;
    QCoro::Task<> pause = platform_.scheduler->Delay(platform::milliseconds{2000});
    co_await std::move(pause);
    if (alive.expired()) {
        co_return;
    }
    // Hands the guard over with the dialog, so the prompt runs under the claim taken before the
    // pause.
    QCoro::Task<> shown = RunDialog(std::move(dialog), std::move(hold));
    co_await std::move(shown);
}

} // namespace Tolvane
