// The adapter and radio dialogs of the scan engine and the handler of their commands.
#include "platform/AppLifetime.h"
#include "platform/Launcher.h"
#include "platform/Radio.h"
#include "shell/AppData.h"
#include "wifi/Logging.h"
#include "wifi/WiFiScan.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Connectivity::WiFi {

using Tolvane::AppData;

// The Wi-Fi adapters and Wi-Fi radios as one check sees them.
struct WiFiScan::RadioCensus {
    // One entry for each adapter listed. Callers compare this count with wifiRadioIds and give up
    // when the two differ, because nothing in the census links a given adapter to a given radio.
    std::vector<platform::DeviceInformation> adapters;
    std::vector<QString> wifiRadioIds;
    // Set by a radio that is on, whatever the counting flags say, unlike the three counters below.
    bool oneIsOn = false;
    // These three stay at zero when the census was asked not to count, so zero here does not prove
    // that all radios are on.
    int off = 0;
    int disabled = 0;
    int unknown = 0;

    // Radios that were counted as anything but on. One off and one disabled give 2, which sends
    // both the check and TurnWiFiOn down their "several radios" path.
    int NotOn() const { return off + disabled + unknown; }
};

namespace {

// The first three are resource keys, still to be looked up; firstId is the command id that
// CommandInvokedHandler compares, so it must match a string there exactly and is not translated.
struct StateDialogTexts {
    const char* text;
    const char* title;
    const char* firstLabel;
    const char* firstId;
};

// Picks the texts and the first command by radio state. Only Off offers to turn Wi-Fi on, since
// TurnWiFiOn switches on no radio in another state; the others can only offer another try.
StateDialogTexts ForState(platform::RadioState state) {
    switch (state) {
    case platform::RadioState::Off:
        return {"MessageBoxRadioStateOff", "MessageBoxRadioStateOffTitle",
                "MessageBoxButtonTurnWifiOn", "Turn WiFi on"};
    case platform::RadioState::Disabled:
        return {"MessageBoxRadioStateDisabled", "MessageBoxRadioStateDisabledTitle",
                "MessageBoxButtonTryAgain", "Try again"};
    case platform::RadioState::Unknown:
    case platform::RadioState::On:
    default:
        return {"MessageBoxRadioStateUnknown", "MessageBoxRadioStateUnknownTitle",
                "MessageBoxButtonTryAgain", "Try again"};
    }
}

// Enter takes the first command; Escape, and any other way of closing, the one at cancelIndex.
platform::MessageDialog Dialog(QString content, QString title,
                               std::vector<platform::UICommand> commands,
                               std::optional<int> cancelIndex) {
    platform::MessageDialog dialog;
    dialog.Content = std::move(content);
    dialog.Title = std::move(title);
    dialog.Commands = std::move(commands);
    dialog.DefaultCommandIndex = 0;
    dialog.CancelCommandIndex = cancelIndex;
    return dialog;
}

// The command that switches the app to another adapter, labelled with its name.
platform::UICommand UseCommand(const QString& useLabel, const QString& adapterName) {
    // A label Use and an adapter called Adapter 2 give: Use "Adapter 2". The id is the same for
    // every adapter, so the one meant has to be in messageBoxAdapterId before the dialog is shown.
    return {useLabel + QStringLiteral(" \"") + adapterName + QLatin1Char('"'),
            QStringLiteral("Use primary")};
}

} // namespace

// Shows the no-adapter dialog on the second call after arming, with an offer to switch to another
// adapter where one can be found. On the Windows version tested first, an update notice with a
// single command replaces all of this, without arming.
QCoro::Task<> WiFiScan::ShowNoAdapterFoundMessageBox(bool adapterCorrect) {
    const std::weak_ptr<char> life = life_;
    const QString closeLabel = GetStringFromResource(QStringLiteral("MessageBoxButtonCloseApp"));
    if (AppData::isWindowsVersion10586107) {
        platform::MessageDialog notice =
            Dialog(WithHelpAddress(
                       GetStringFromResource(QStringLiteral("MessageBoxUpdateWindows10Notice"))),
                   GetStringFromResource(QStringLiteral("MessageBoxUpdateWindows10NoticeTitle")),
                   {{closeLabel, QStringLiteral("Close app")}}, std::nullopt);
        auto showing = ShowDialog(std::move(notice));
        co_await std::move(showing);
        co_return;
    }
    // the first no-adapter event only arms the dialog: a short hiccup shows nothing
    if (!wifiAdapterNotFoundMessageDelay) {
        wifiAdapterNotFoundMessageDelay = true;
        co_return;
    }
    // Another adapter is offered only if both hold. The same value later decides which command
    // Escape takes.
    const bool offerOther = adaptersArray && !adapterCorrect;

    QString content =
        WithHelpAddress(GetStringFromResource(QStringLiteral("MessageBoxNoAdapterNoPrimary")));
    platform::UICommand second{closeLabel, QStringLiteral("Close app")};
    if (offerOther) {
        // Cleared before the listing so that an adapter remembered from an earlier dialog cannot
        // be taken for this one's offer.
        messageBoxAdapterId.clear();
        std::vector<platform::DeviceInformation> devices;
        try {
            if (platform_.wifiAdapters) {
                devices = co_await platform_.wifiAdapters->FindAllAsync();
            }
        } catch (const std::exception&) {
            platform::LogFailure(lcWiFi(), QtDebugMsg,
                                 "the adapters to offer instead could not be listed",
                                 platform::CurrentFailure());
            // With an empty list the loop below finds nothing, and the dialog still appears with
            // its plain text and the close command.
            devices.clear();
        }
        if (life.expired()) {
            co_return;
        }
        // The stored adapter lends its name to the text, and the first other one becomes the
        // offer. With B stored and A, B, C listed, the text starts with B's name, A is offered and
        // C is ignored. With nothing stored, the first one listed is offered.
        const QString stored = appSettings.UseAdapterId();
        std::optional<QString> alternativeName;
        for (const platform::DeviceInformation& device : devices) {
            if (device.Id == stored) {
                content = device.Name + QStringLiteral("\n\n") + content;
            } else if (!alternativeName) {
                alternativeName = device.Name;
                messageBoxAdapterId = device.Id;
            }
        }
        if (alternativeName) {
            second = UseCommand(GetStringFromResource(QStringLiteral("MessageBoxButtonUse")),
                                *alternativeName);
        }
    }

    // Where another adapter may be offered, Escape means trying again (index 0), so that
    // dismissing the dialog never switches adapters. Otherwise it takes the second command, which
    // closes the app.
    platform::MessageDialog dialog =
        Dialog(content, GetStringFromResource(QStringLiteral("MessageBoxNoAdapterTitle")),
               {{GetStringFromResource(QStringLiteral("MessageBoxButtonTryAgain")),
                 QStringLiteral("Try again")},
                second},
               offerOther ? 0 : 1);
    auto showing2 = ShowDialog(std::move(dialog));
    co_await std::move(showing2);
}

// Lists the adapters, then opens each radio and sorts the Wi-Fi ones by state. The result is empty
// if a platform service is absent or the engine is gone by the end. A failing listing throws, and
// the handlers of RadioAccessCheck and CommandInvokedHandler catch it.
QCoro::Task<std::optional<WiFiScan::RadioCensus>>
WiFiScan::TakeRadioCensus(bool countOnlyWhenForced, bool forceRadioDisabled) {
    // The engine may be destroyed during any of the awaits below. The loop works on locals and
    // parameters only, so one look at this pointer before returning is enough.
    const std::weak_ptr<char> life = life_;
    const auto wifiAdapters = platform_.wifiAdapters;
    const auto radios = platform_.radios;
    if (!wifiAdapters || !radios) {
        co_return std::nullopt;
    }
    RadioCensus census;
    census.adapters = co_await wifiAdapters->FindAllAsync();
    const std::vector<platform::DeviceInformation> radioDevices = co_await radios->FindAllAsync();
    for (const platform::DeviceInformation& device : radioDevices) {
        std::shared_ptr<platform::Radio> radio;
        try {
            auto pendingRadio = radios->FromIdAsync(device.Id);
            radio = co_await std::move(pendingRadio);
        } catch (const std::exception&) {
            platform::LogFailure(lcWiFi(), QtDebugMsg, "a radio could not be opened",
                                 platform::CurrentFailure());
            continue; // a radio that cannot be opened is left out
        }
        if (!radio || radio->Kind() != platform::RadioKind::WiFi) {
            continue;
        }
        // Recorded before the state is looked at, so the comparison with the adapter count
        // includes radios that are not counted below.
        census.wifiRadioIds.push_back(device.Id);
        const platform::RadioState state = radio->State();
        // With countOnlyWhenForced set and forceRadioDisabled not, two radios that are off give
        // two ids but NotOn() of 0, and the check on several adapters stays silent. With both set,
        // the same radios give off = 2.
        if (state == platform::RadioState::On) {
            census.oneIsOn = true;
        } else if (!countOnlyWhenForced || forceRadioDisabled) {
            if (state == platform::RadioState::Off) {
                ++census.off;
            } else if (state == platform::RadioState::Disabled) {
                ++census.disabled;
            } else {
                ++census.unknown;
            }
        }
    }
    if (life.expired()) {
        co_return std::nullopt;
    }
    co_return census;
}

// Asks for radio access first, then takes a census, and shows at most one dialog: access refused,
// the single radio not on, several not on, or exactly one of several not on. adapterID is a copy
// owned by the coroutine, so it can be filled in below and stays valid across the awaits.
QCoro::Task<> WiFiScan::RadioAccessCheck(bool forceRadioDisabled, QString adapterID) {
    const std::weak_ptr<char> life = life_;
    if (AppData::messageBoxAlreadyOpen || !platform_.radios) {
        co_return;
    }
    try {
        const platform::RadioAccessStatus access = co_await platform_.radios->RequestAccessAsync();
        if (life.expired()) {
            co_return;
        }
        const QString closeLabel =
            GetStringFromResource(QStringLiteral("MessageBoxButtonCloseApp"));
        const platform::UICommand closeApp{closeLabel, QStringLiteral("Close app")};
        // The dialog for a radio that is not on: its state's text after the prefix (the
        // adapter's name), its state's title and first command.
        const auto stateDialog = [&](platform::RadioState state, const QString& prefix,
                                     platform::UICommand second) {
            const StateDialogTexts texts = ForState(state);
            return Dialog(prefix +
                              WithHelpAddress(GetStringFromResource(QLatin1String(texts.text))),
                          GetStringFromResource(QLatin1String(texts.title)),
                          {{GetStringFromResource(QLatin1String(texts.firstLabel)),
                            QLatin1String(texts.firstId)},
                           std::move(second)},
                          1);
        };
        if (access != platform::RadioAccessStatus::Allowed) {
            const QString tryAgain =
                GetStringFromResource(QStringLiteral("MessageBoxButtonTryAgain"));
            const platform::UICommand retry{tryAgain, QStringLiteral("Try radio access again")};
            QString key;
            platform::UICommand first = retry;
            if (access == platform::RadioAccessStatus::DeniedByUser) {
                key = QStringLiteral("MessageBoxRadioAccessDeniedUser");
                // Change is offered until the handler has opened the privacy settings once; from
                // then on the first command is the retry.
                if (!radioSettingsOpened) {
                    first = {GetStringFromResource(QStringLiteral("MessageBoxButtonChange")),
                             QStringLiteral("Change")};
                }
            } else if (access == platform::RadioAccessStatus::DeniedBySystem) {
                key = QStringLiteral("MessageBoxRadioAccessDeniedSystem");
            } else {
                key = QStringLiteral("MessageBoxRadioAccessUnspecified");
            }
            // The title's key is the text's key plus Title, as in
            // MessageBoxRadioAccessDeniedUserTitle, so a new key needs both resources.
            platform::MessageDialog dialog =
                Dialog(WithHelpAddress(GetStringFromResource(key)),
                       GetStringFromResource(key + QStringLiteral("Title")), {first, closeApp}, 1);
            auto showing = ShowDialog(std::move(dialog));
            co_await std::move(showing);
            co_return;
        }

        const std::optional<RadioCensus> census =
            co_await TakeRadioCensus(true, forceRadioDisabled);
        if (life.expired() || !census) {
            co_return;
        }
        const auto& adapters = census->adapters;
        // A first-time user has no adapter stored yet; with a single adapter there is no doubt
        // which one is meant, and without this a user whose Wi-Fi is off would never be offered
        // to turn it on (no report arrives, so no adapter is ever stored).
        if (adapterID.isEmpty() && adapters.size() == 1) {
            adapterID = adapters.front().Id;
        }
        // Three cases end the check quietly: no adapter at all, no known adapter while some Wi-Fi
        // radio is on, and counts that differ, such as two adapters but only one radio that could
        // be opened.
        if (adapters.empty() || (adapterID.isEmpty() && census->oneIsOn) ||
            adapters.size() != census->wifiRadioIds.size()) {
            co_return;
        }

        if (adapters.size() == 1) {
            // The adapter asked about is not the one present, so this radio's state says nothing
            // about it.
            if (adapters.front().Id != adapterID) {
                co_return;
            }
            // The census keeps ids only, so the radio is opened again and its present state
            // decides. The counters are not used here, which is why a single adapter is checked
            // even without forceRadioDisabled.
            auto pendingRadio = platform_.radios->FromIdAsync(census->wifiRadioIds.front());
            const auto radio = co_await std::move(pendingRadio);
            if (life.expired() || !radio || radio->Kind() != platform::RadioKind::WiFi ||
                radio->State() == platform::RadioState::On) {
                co_return;
            }
            platform::MessageDialog dialog = stateDialog(
                radio->State(), adapters.front().Name + QStringLiteral("\n\n"), closeApp);
            auto showing2 = ShowDialog(std::move(dialog));
            co_await std::move(showing2);
            co_return;
        }

        // The off texts serve for any mix of states. Both labels carry the same id, and TurnWiFiOn
        // then takes its own census and opens the settings page if several radios are still not
        // on.
        if (census->NotOn() >= 2) {
            platform::MessageDialog dialog = Dialog(
                WithHelpAddress(GetStringFromResource(QStringLiteral("MessageBoxRadioStateOff"))),
                GetStringFromResource(QStringLiteral("MessageBoxRadioStateOffTitle")),
                {{GetStringFromResource(settingsOpened
                                            ? QStringLiteral("MessageBoxButtonTryAgain")
                                            : QStringLiteral("MessageBoxButtonTurnWifiOn")),
                  QStringLiteral("Turn WiFi on")},
                 closeApp},
                1);
            // Set before showing, because TurnWiFiOn reads it while the command runs. If one of
            // two radios has come on by then, off is 1, but this flag keeps the other from being
            // switched on. With another dialog open it stays unset, as this one's command would
            // not come to clear it.
            if (!AppData::messageBoxAlreadyOpen) {
                moreThanOneIsDisabled = true;
            }
            auto showing3 = ShowDialog(std::move(dialog));
            co_await std::move(showing3);
            co_return;
        }
        if (census->NotOn() == 1) {
            // The sum is 1, so exactly one counter is 1 and the order of these tests does not
            // matter.
            const platform::RadioState state =
                census->disabled == 1  ? platform::RadioState::Disabled
                : census->unknown == 1 ? platform::RadioState::Unknown
                                       : platform::RadioState::Off;
            // Stays empty when adapterID is empty or not among the adapters; the dialog then
            // starts with the state's text.
            QString prefix;
            for (const platform::DeviceInformation& adapter : adapters) {
                if (adapter.Id == adapterID) {
                    prefix = adapter.Name + QStringLiteral("\n\n");
                    break;
                }
            }
            // Points into the census, which lives unchanged in this coroutine until the dialog has
            // been built.
            const platform::DeviceInformation* alternative = nullptr;
            for (const platform::DeviceInformation& adapter : adapters) {
                if (adapter.Id != adapterID) {
                    alternative = &adapter;
                    break;
                }
            }
            // "Use primary" stores this id as the adapter to use. A non-empty id also means that
            // alternative is set, which the label below relies on.
            messageBoxAdapterId = alternative ? alternative->Id : QString();
            platform::MessageDialog dialog = stateDialog(
                state, prefix,
                messageBoxAdapterId.isEmpty()
                    ? closeApp
                    : UseCommand(GetStringFromResource(QStringLiteral("MessageBoxButtonUse")),
                                 alternative->Name));
            // Lets TurnWiFiOn switch the radio on even after the settings page was opened once;
            // the handler clears it when the command is done.
            if (!AppData::messageBoxAlreadyOpen) {
                setToForce = true;
            }
            auto showing4 = ShowDialog(std::move(dialog));
            co_await std::move(showing4);
        }
    } catch (const std::exception&) {
        // a failing platform call ends the check without a dialog
        platform::LogFailure(lcWiFi(), QtWarningMsg, "the adapter and radio check failed",
                             platform::CurrentFailure());
    }
}

// Without a launcher the answer is false, the same as a launch that did not succeed.
QCoro::Task<bool> WiFiScan::Launch(const QString& uri) {
    const auto launcher = platform_.launcher;
    if (!launcher) {
        co_return false;
    }
    auto launch = launcher->LaunchUriAsync(QUrl(uri));
    co_return co_await std::move(launch);
}

// Runs the "Turn WiFi on" command. It trusts nothing from the dialog's census, since radios may
// have changed while the dialog was open. Exceptions are left to CommandInvokedHandler, which
// awaits it inside its try block.
QCoro::Task<> WiFiScan::TurnWiFiOn() {
    const std::weak_ptr<char> life = life_;
    const auto radios = platform_.radios;
    if (!radios) {
        co_return;
    }
    QCoro::Task<platform::RadioAccessStatus> request = radios->RequestAccessAsync();
    if (co_await std::move(request) != platform::RadioAccessStatus::Allowed) {
        co_return;
    }
    if (life.expired()) {
        co_return;
    }
    // Counts in every case, unlike the check, because the user has asked for a change and the
    // branches below need real numbers.
    const std::optional<RadioCensus> census = co_await TakeRadioCensus(false, true);
    if (life.expired() || !census) {
        co_return;
    }
    const auto& adapters = census->adapters;
    if (adapters.empty() || adapters.size() != census->wifiRadioIds.size()) {
        co_return;
    }
    if (adapters.size() == 1) {
        const QString stored = appSettings.UseAdapterId();
        // as in the radio check: a single adapter is the app's adapter even before it is stored
        if (!stored.isEmpty() && adapters.front().Id != stored) {
            co_return;
        }
        auto pendingRadio = radios->FromIdAsync(census->wifiRadioIds.front());
        const auto radio = co_await std::move(pendingRadio);
        if (life.expired()) {
            co_return;
        }
        // Only a radio that is off is switched; a disabled or unknown one is left as it is.
        if (radio && radio->Kind() == platform::RadioKind::WiFi &&
            radio->State() == platform::RadioState::Off) {
            co_await radio->SetStateAsync(platform::RadioState::On);
            if (life.expired()) {
                co_return;
            }
            scanCount = 0;
        }
        co_return;
    }
    if (census->NotOn() >= 2) {
        // Set before the launch, so it holds even if the page does not open. The next dialog for
        // several radios is then labelled as another try.
        settingsOpened = true;
        // Launch keeps a reference to its address: the address outlives the await.
        const QString address = QStringLiteral("ms-settings:network-wifi");
        auto launch = Launch(address);
        co_await std::move(launch);
        co_return;
    }
    // With settingsOpened true, one radio off is switched on only if the dialog for a single radio
    // set setToForce. With moreThanOneIsDisabled set, it is left alone in either case.
    if (census->off == 1 && !moreThanOneIsDisabled && (!settingsOpened || setToForce)) {
        const auto all = co_await radios->GetRadiosAsync();
        if (life.expired()) {
            co_return;
        }
        // States are read afresh here, so a radio that came on since the census is skipped.
        for (const auto& radio : all) {
            if (radio && radio->Kind() == platform::RadioKind::WiFi &&
                radio->State() == platform::RadioState::Off) {
                co_await radio->SetStateAsync(platform::RadioState::On);
                if (life.expired()) {
                    co_return;
                }
                scanCount = 0;
            }
        }
    }
}

// Carries out the command chosen in a dialog, then clears that dialog's flags, frees the dialog
// guard and only then starts a reconnect. Both parameters are copies held by the coroutine, so the
// reference to the id and the guard's hold last across the awaits.
QCoro::Task<> WiFiScan::CommandInvokedHandler(platform::UICommand command,
                                              Tolvane::DialogGuardHold hold) {
    const std::weak_ptr<char> life = life_;
    const QString& id = command.Id;
    bool reconnect = false;
    try {
        if (id == QLatin1String("Turn WiFi on")) {
            co_await TurnWiFiOn();
        } else if (id == QLatin1String("Try again")) {
            // Disarms the no-adapter dialog: the next such event only arms it again, and the one
            // after that shows it.
            wifiAdapterNotFoundMessageDelay = false;
        } else if (id == QLatin1String("Use primary")) {
            // Without adaptersArray an empty id is stored, which TurnWiFiOn reads as no adapter
            // chosen yet.
            appSettings.SetUseAdapterId(adaptersArray ? messageBoxAdapterId : QString());
            adaptersHaveChanged = true;
        } else if (id == QLatin1String("Change")) {
            if (!radioSettingsOpened) {
                radioSettingsOpened = true;
                const QString address = QStringLiteral("ms-settings:privacy-radios");
                auto launch = Launch(address);
                co_await std::move(launch);
            }
        } else if (id == QLatin1String("Close app")) {
            if (platform_.lifetime) {
                platform_.lifetime->Exit();
            }
        } else if (id == QLatin1String("Close")) {
            // ConnectToNetwork may end the same attempt again once its dialog returns; the second
            // call finds the state already reset and changes nothing.
            EndConnectAttempt();
        } else if (id == QLatin1String("Try reconnect")) {
            reconnect = true;
        }
    } catch (const std::exception&) {
        // the flags and the guard are released below all the same
        platform::LogFailure(lcWiFi(), QtDebugMsg, "a command of a scan engine dialog failed",
                             platform::CurrentFailure());
    }
    // The engine's members are gone, but the hold belongs to this coroutine and must still be
    // given back, or later dialogs would find the guard taken.
    if (life.expired()) {
        hold.Release();
        co_return;
    }
    // Cleared only after the command has run, since TurnWiFiOn reads both flags, and on failure
    // too, so that they do not carry over to the next dialog.
    setToForce = false;
    moreThanOneIsDisabled = false;
    // Only this dialog's claim: one that a resume ended may belong to a dialog on screen now.
    hold.Release();
    // Started once the guard is free: a platform that refuses at once (a password too short for
    // the network) answers before this handler ends, and its error dialog must not be dropped.
    if (reconnect) {
        // The arguments are copied from the members that ConnectToNetwork then overwrites. The
        // call raises connectGeneration_, so the attempt whose dialog was just answered ends
        // without wiping the password that this one needs.
        ConnectToNetwork(wiFiAvailableNetworkForConnect, reconnectAutomaticallyForConnect,
                         passwordCredentialForConnect, ssidForConnect);
    }
}

} // namespace Connectivity::WiFi
