/*
 * Drives the repeated Wi-Fi scan. Start resets the state, starts the timer and asks for access; a
 * tick begins a cycle unless one is still running, and the cycle lists the adapters, opens one,
 * scans, judges the report and then reads the connection. Results go into the public fields, while
 * counters kept between cycles decide which adapter is tried and when a trouble text appears.
 * Steps that use the engine after a wait first test a weak pointer to life_, because the engine
 * may have been destroyed meanwhile. The cycle starts its trouble dialogs without awaiting them.
 */
#include "wifi/WiFiScan.h"

#include "platform/Radio.h"
#include "platform/StringResources.h"
#include "platform/WiFiBackendStatus.h"
#include "shell/AppData.h"
#include "shell/DialogGuard.h"
#include "wifi/ConnectedNetworkData.h"
#include "wifi/Logging.h"

#include <climits>
#include <cmath>
#include <exception>
#include <utility>

namespace Connectivity::WiFi {

namespace {
// The failures a scan cycle meets, each logged once until the step works again.
constexpr const char* kCycleFailed = "a scan cycle failed";
constexpr const char* kAdapterNotOpened = "the Wi-Fi adapter could not be opened";
constexpr const char* kScanFailed = "the scan failed";
constexpr const char* kProfileUnreadable = "the connection could not be read";
constexpr const char* kBssidUnreadable = "the connected BSSID could not be read";
constexpr const char* kAdaptersUnlisted = "the Wi-Fi adapters could not be listed";
} // namespace

using std::chrono::milliseconds;
using Tolvane::AppData;

namespace {

constexpr milliseconds kTroublePause{2000};
constexpr std::int32_t kNoAdapterPauseAfterFirst = 10000;

} // namespace

WiFiScan::WiFiScan(const platform::Platform& platform)
    : appSettings(platform), platform_(platform) {
    timer = platform_.scheduler->CreateTimer();
    // delayInMs still has its initial 1.0 here, so the timer begins with 1 ms.
    timer->SetInterval(DelayInterval());
    timer->Tick = [this] { Timer_Tick(); };
}

WiFiScan::~WiFiScan() {
    if (timer) {
        // The handler captures this, so it is removed before the engine's members go away.
        timer->Tick = nullptr;
        timer->Stop();
    }
}

// Rounds delayInMs to whole milliseconds and keeps it between 0 and INT_MAX: 2500.6 gives 2501,
// while a negative number, NaN or infinity gives 0.
milliseconds WiFiScan::DelayInterval() const {
    const double rounded = std::round(delayInMs);
    if (!std::isfinite(rounded) || rounded < 0.0) {
        return milliseconds{0};
    }
    return milliseconds(static_cast<milliseconds::rep>(std::min(rounded, double(INT_MAX))));
}

QString WiFiScan::GetStringFromResource(const QString& key) const {
    return platform_.strings ? platform_.strings->GetString(key) : QString();
}

void WiFiScan::SetProgressStatus(const QString& text) {
    // While a message box is open the progress text is blanked instead of set, so the same trouble
    // is not told twice at once.
    progressStatus = AppData::messageBoxAlreadyOpen ? QString() : text;
}

QString WiFiScan::WithHelpAddress(const QString& text) const {
    return text + QStringLiteral("\n\n") + AppData::websiteErrorMessages;
}

QString WiFiScan::AdapterTroubleText() const {
    // What the backend knows to be in the way ("NetworkManager is not running") comes first.
    const QString problem = platform_.wifiBackend ? platform_.wifiBackend->Problem() : QString();
    return (problem.isEmpty() ? QString() : problem + QStringLiteral("\n\n")) +
           GetStringFromResource(QStringLiteral("WiFiStatusInfoMessageSearchingAdapters")) +
           QStringLiteral("\n\n") +
           GetStringFromResource(QStringLiteral("MessageBoxAdapterAccessDeniedSystemTitle")) +
           QStringLiteral("\n(") + AppData::websiteErrorMessages + QLatin1Char(')');
}

QCoro::Task<> WiFiScan::Start(double interval) {
    const std::weak_ptr<char> life = life_;
    settingsOpened = false;
    radioSettingsOpened = false;
    scanCount = 0;
    wifiAdapterNullCount = 5;
    SetProgressStatus(
        GetStringFromResource(QStringLiteral("WiFiStatusInfoMessageSearchingAdapters")));
    report = nullptr;
    connectionProfile = nullptr;
    reportHasValues = false;
    hasFoundAdapter = false;
    hasChanged = true;
    // The timer keeps the interval it has; the new one is only stored in delayInMs. ScanCycle
    // applies it once a report with networks has come in, so the first cycles after construction
    // follow each other quickly.
    timer->Start();
    delayInMs = interval;

    platform::WiFiAccessStatus access = platform::WiFiAccessStatus::Unspecified;
    try {
        if (platform_.wifiAdapters) {
            access = co_await platform_.wifiAdapters->RequestAccessAsync();
        }
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtWarningMsg, "access to Wi-Fi could not be asked for",
                             platform::CurrentFailure());
        // A failed request is treated like an undecided one and leads to the dialog for
        // unspecified access, as does a platform without an adapter service.
        access = platform::WiFiAccessStatus::Unspecified;
    }
    if (life.expired()) {
        co_return;
    }
    QString key;
    switch (access) {
    case platform::WiFiAccessStatus::Allowed:
        co_return;
    case platform::WiFiAccessStatus::DeniedByUser:
        key = QStringLiteral("MessageBoxAdapterAccessDeniedUser");
        break;
    case platform::WiFiAccessStatus::DeniedBySystem:
        key = QStringLiteral("MessageBoxAdapterAccessDeniedSystem");
        break;
    case platform::WiFiAccessStatus::Unspecified:
    default:
        key = QStringLiteral("MessageBoxAdapterAccessDeniedUnspecified");
        break;
    }
    platform::MessageDialog dialog;
    dialog.Content = WithHelpAddress(GetStringFromResource(key));
    // The title's key is the content's key with "Title" added, so each of the three content keys
    // needs such a partner in the string resources.
    dialog.Title = GetStringFromResource(key + QStringLiteral("Title"));
    dialog.Commands = {{GetStringFromResource(QStringLiteral("MessageBoxButtonCloseApp")),
                        QStringLiteral("Close app")}};
    dialog.DefaultCommandIndex = 0;
    // There is a single command, so index 0 serves as both the default and the cancel choice.
    dialog.CancelCommandIndex = 0;
    auto showing = ShowDialog(std::move(dialog));
    co_await std::move(showing);
}

void WiFiScan::Timer_Tick() {
    // At most one cycle runs at a time: ticks that come while the last task is unfinished are
    // dropped, including those during a cycle's pauses. Replacing the task is fine once it is
    // ready.
    if (!task || task->isReady()) {
        task.emplace(Scan());
    }
}

// Wraps ScanCycle so that no exception stays in the stored task, which nobody awaits. After the
// wait it touches no member, so it needs no life check.
QCoro::Task<> WiFiScan::Scan() {
    try {
        co_await ScanCycle();
        platform::LogRecovered(lcWiFi(), kCycleFailed);
    } catch (...) {
        // the cycle ends here; the next tick starts a fresh one
        platform::LogFailure(lcWiFi(), QtWarningMsg, kCycleFailed, platform::CurrentFailure());
    }
}

QCoro::Task<> WiFiScan::ScanCycle() {
    const std::weak_ptr<char> life = life_;
    // The coroutine holds its own reference, so a pending Delay still has its scheduler if the
    // engine is destroyed meanwhile.
    const std::shared_ptr<platform::Scheduler> scheduler = platform_.scheduler;

    // 1. The adapters present, and whether the stored one (or, while none is stored, any) is
    // usable.
    const QString storedId = appSettings.UseAdapterId();
    auto pendingAdapterCorrect = GetNetworkAdapters(storedId);
    const bool adapterCorrect = co_await std::move(pendingAdapterCorrect);
    if (life.expired()) {
        co_return;
    }

    // 2. Open the adapter and note its current report, so that a new one can be told apart.
    std::shared_ptr<platform::WiFiAdapter> adapter;
    // With nothing stored, the candidate that GetNetworkAdapters has just put into tempAdapterID
    // is opened, so the listing has to come first.
    const QString openId = storedId.isEmpty() ? tempAdapterID : storedId;
    try {
        if (platform_.wifiAdapters && !openId.isEmpty()) {
            auto pendingAdapter = platform_.wifiAdapters->FromIdAsync(openId);
            adapter = co_await std::move(pendingAdapter);
        }
        platform::LogRecovered(lcWiFi(), kAdapterNotOpened);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtWarningMsg, kAdapterNotOpened, platform::CurrentFailure());
        adapter = nullptr;
    }
    if (life.expired()) {
        co_return;
    }
    wiFiAdapter = adapter;
    std::optional<QDateTime> previousTimestamp;
    if (adapter) {
        // This has to be read before ScanAsync; afterwards the adapter may already hand out the
        // new report and there would be nothing to compare with.
        if (const auto current = adapter->NetworkReport()) {
            previousTimestamp = current->Timestamp;
        }
    }

    // 3. No adapter.
    if (!adapter) {
        if (!adapterCorrect) {
            ShowNoAdapterFoundMessageBox(false);
            // The first miss waits 0 ms, later ones 10000 ms, until an adapter opens and sets the
            // pause back to 0. The cycle counts as running during the wait, so ticks start no
            // further one.
            co_await scheduler->Delay(milliseconds(adapterNotoundDelayToShowAgain));
            if (life.expired()) {
                co_return;
            }
            adapterNotoundDelayToShowAgain = kNoAdapterPauseAfterFirst;
        } else {
            scanCount = 0;
            // The adapter is listed but did not open. The counter starts at 5, so trouble at
            // startup is shown at once; after a long good run it stands at -5, and the text
            // appears only at the eleventh failure in a row.
            if (wifiAdapterNullCount >= 5) {
                SetProgressStatus(AdapterTroubleText());
            }
            if (wifiAdapterNullCount < INT_MAX) {
                ++wifiAdapterNullCount;
            }
        }
        co_return;
    }

    // 4. The adapter trend.
    adapterNotoundDelayToShowAgain = 0;
    // A long run of failures is cut back to 5 by the first adapter that opens, so a count of 40
    // becomes 5 and then 4. The floor of -5 limits in the same way how much credit good cycles
    // build up.
    if (wifiAdapterNullCount > 5) {
        wifiAdapterNullCount = 5;
    }
    if (wifiAdapterNullCount > -5) {
        --wifiAdapterNullCount;
    }

    // 5. An adapter opened, but not the one the app should use.
    if (!adapterCorrect) {
        ShowNoAdapterFoundMessageBox(false);
        // No member is used after this wait, so the cycle can end without a life check.
        co_await scheduler->Delay(kTroublePause);
        co_return;
    }

    // 6.
    hasFoundAdapter = true;
    QString status =
        GetStringFromResource(QStringLiteral("WiFiStatusInfoMessageSearchingNetworks"));
    // scanCount stops at 5, so once five reports have been counted the hint about missing networks
    // and the help address are added to the searching text.
    if (scanCount >= 5) {
        status += QStringLiteral("\n\n") +
                  GetStringFromResource(QStringLiteral("NetworkListNoNetworksFound")) +
                  QStringLiteral("\n(") + AppData::websiteErrorMessages + QLatin1Char(')');
    }
    SetProgressStatus(status);

    // 7. Scan. A failed request leaves the previous report in place.
    bool scanFailed = false;
    try {
        co_await adapter->ScanAsync();
        platform::LogRecovered(lcWiFi(), kScanFailed);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtWarningMsg, kScanFailed, platform::CurrentFailure());
        scanFailed = true;
    }
    if (life.expired()) {
        co_return;
    }
    // After a failure report still holds what an earlier cycle stored. If that is the report noted
    // in step 2, the timestamps match and it is handled as stale below.
    if (!scanFailed) {
        report = adapter->NetworkReport();
    }

    // 8. Judge the report.
    if (!report) {
        // The check is started and left running; the pause that follows does not wait for its
        // outcome.
        RadioAccessCheck(false, storedId);
        SetProgressStatus(AdapterTroubleText());
        co_await scheduler->Delay(kTroublePause);
        if (life.expired()) {
            co_return;
        }
    } else {
        if (report->AvailableNetworks && scanCount < 5) {
            ++scanCount;
        }
        // An unchanged timestamp means the scan brought no new report, so the radio check is
        // forced even though a report exists. Without a previous report any report counts as new.
        if (previousTimestamp && report->Timestamp == *previousTimestamp) {
            RadioAccessCheck(true, storedId);
            SetProgressStatus(AdapterTroubleText());
            co_await scheduler->Delay(kTroublePause);
            if (life.expired()) {
                co_return;
            }
        } else if (storedId.isEmpty()) {
            // the adapter that works becomes the app's adapter
            appSettings.SetUseAdapterId(tempAdapterID);
            // Reached only with a fresh report and no stored adapter. Later cycles find the stored
            // id and stop trying candidates in turn.
            const int active = co_await GetActiveAdaptersCount();
            if (life.expired()) {
                co_return;
            }
            if (active >= 2) {
                initAdapterAtFirstStartMoreThanOne = true;
            }
            settingsOpened = false;
            radioSettingsOpened = false;
        } else {
            settingsOpened = false;
            radioSettingsOpened = false;
        }
    }

    // 9. The connection. A read that fails keeps the field's previous value.
    try {
        if (const auto networkAdapter = adapter->NetworkAdapter()) {
            auto profile = co_await networkAdapter->GetConnectedProfileAsync();
            if (life.expired()) {
                co_return;
            }
            // Assigned only after the wait has succeeded, so an exception leaves the previous
            // profile in place.
            connectionProfile = std::move(profile);
        }
        platform::LogRecovered(lcWiFi(), kProfileUnreadable);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtDebugMsg, kProfileUnreadable, platform::CurrentFailure());
    }
    if (life.expired()) {
        co_return;
    }
    try {
        auto pendingBssid = GetBssid(adapter);
        // The result goes into a local first, so that a failed read does not clear connectedBssid.
        QString bssid = co_await std::move(pendingBssid);
        if (life.expired()) {
            co_return;
        }
        connectedBssid = std::move(bssid);
        platform::LogRecovered(lcWiFi(), kBssidUnreadable);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtDebugMsg, kBssidUnreadable, platform::CurrentFailure());
    }
    if (life.expired()) {
        co_return;
    }
    // True when the profile names a network but no BSSID came with it: a connected SSID "Home"
    // with an empty connectedBssid sets it, while no profile or no SSID clears it.
    connectionErrorBssidCount =
        connectionProfile && connectionProfile->WlanConnectionProfileDetails &&
        !connectionProfile->WlanConnectionProfileDetails->GetConnectedSsid().isEmpty() &&
        connectedBssid.isEmpty();

    // 10.-12.
    if (report && report->AvailableNetworks) {
        // Stays set until the next Start, so a later cycle without networks still marks the scan
        // as completed.
        reportHasValues = true;
    }
    if (reportHasValues) {
        hasChanged = true;
        scanCompleted = true;
        // This is where the interval given to Start takes effect; the timer is left alone when it
        // already has it.
        if (timer->Interval() != DelayInterval()) {
            timer->SetInterval(DelayInterval());
        }
    }
    // Cycles that returned early above leave this flag as it was.
    wifiAdapterNotFoundMessageDelay = false;
}

// Lists the adapters, rebuilds adaptersArray and tells whether a usable one exists. With an id
// given, that adapter must be listed and enabled; with an empty id any listed adapter will do, and
// tempAdapterID receives the one to try.
QCoro::Task<bool> WiFiScan::GetNetworkAdapters(QString useAdapterId) {
    const std::weak_ptr<char> life = life_;
    std::optional<std::vector<platform::DeviceInformation>> devices;
    try {
        if (platform_.wifiAdapters) {
            devices = co_await platform_.wifiAdapters->FindAllAsync();
        }
        platform::LogRecovered(lcWiFi(), kAdaptersUnlisted);
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtWarningMsg, kAdaptersUnlisted, platform::CurrentFailure());
        devices.reset();
    }
    if (life.expired()) {
        co_return false;
    }

    bool adapterCorrect = false;
    if (!devices || devices->empty()) {
        // A failed listing counts like an empty one; 0 differs from the initial -1, which means
        // that no listing has finished yet.
        adapterCount = 0;
        adaptersArray = nullptr;
    } else {
        const auto count = static_cast<std::int32_t>(devices->size());
        adapterCount = count;
        auto table = std::make_shared<AdapterTable>();
        table->reserve(devices->size());
        for (std::int32_t i = 0; i < count; ++i) {
            const platform::DeviceInformation& device = (*devices)[static_cast<std::size_t>(i)];
            table->push_back({device.Id, device.Name});
            if (useAdapterId.isEmpty()) {
                // Candidates are tried in turn, one per call: with two adapters the calls pick
                // index 0, then 1, and a counter of 2 wraps to 0. The counter moves only after the
                // loop, so every pass of one call picks the same device.
                if (lastAdapterIdTempCount >= count || lastAdapterIdTempCount < 0) {
                    lastAdapterIdTempCount = 0;
                }
                tempAdapterID = (*devices)[static_cast<std::size_t>(lastAdapterIdTempCount)].Id;
                adapterCorrect = true;
            }
            if (device.Id == useAdapterId && device.IsEnabled) {
                adapterCorrect = true;
            }
            // Rows are compared by position and id: A, B against A, C differs in row 1, and a mere
            // change of order counts as well. The size test after the loop catches added or
            // removed rows at the end.
            if (adaptersArray && static_cast<std::int32_t>(adaptersArray->size()) > i &&
                (*adaptersArray)[static_cast<std::size_t>(i)][0] != device.Id) {
                adaptersHaveChanged = true;
            }
        }
        if (adaptersArray && adaptersArray->size() != table->size()) {
            adaptersHaveChanged = true;
        }
        // The old table is replaced only after the comparison, and whoever still holds it keeps an
        // unchanged copy.
        adaptersArray = std::move(table);
    }
    // The limit keeps the counter from overflowing, since it also grows while no adapter is
    // listed.
    if (useAdapterId.isEmpty() && lastAdapterIdTempCount < INT_MAX) {
        ++lastAdapterIdTempCount;
    }
    co_return adapterCorrect;
}

// Counts the Wi-Fi radios that are switched on. Without a radio service or without permission the
// result is 0, and a failure is logged instead of passed on, so the caller's cycle goes on.
QCoro::Task<int> WiFiScan::GetActiveAdaptersCount() {
    int count = 0;
    try {
        if (!platform_.radios) {
            co_return 0;
        }
        // A local reference keeps the service alive across both waits without going through the
        // engine.
        const auto radios = platform_.radios;
        QCoro::Task<platform::RadioAccessStatus> request = radios->RequestAccessAsync();
        const platform::RadioAccessStatus access = co_await std::move(request);
        if (access == platform::RadioAccessStatus::Allowed) {
            const std::vector<std::shared_ptr<platform::Radio>> all =
                co_await radios->GetRadiosAsync();
            for (const auto& radio : all) {
                if (radio && radio->Kind() == platform::RadioKind::WiFi &&
                    radio->State() == platform::RadioState::On) {
                    ++count;
                }
            }
        }
    } catch (const std::exception&) {
        platform::LogFailure(lcWiFi(), QtDebugMsg, "the Wi-Fi radios could not be counted",
                             platform::CurrentFailure());
    }
    co_return count;
}

// Matches the adapter's id against the platform's LAN identifiers. Exceptions are left to
// ScanCycle, which then keeps the last BSSID; an empty result, in contrast, replaces it.
QCoro::Task<QString> WiFiScan::GetBssid(std::shared_ptr<platform::WiFiAdapter> adapter) {
    const auto information = platform_.networkInformation;
    if (!adapter || !information) {
        co_return QString();
    }
    const auto networkAdapter = adapter->NetworkAdapter();
    if (!networkAdapter) {
        co_return QString();
    }
    const QUuid adapterId = networkAdapter->NetworkAdapterId();
    const std::vector<platform::LanIdentifier> identifiers =
        co_await information->GetLanIdentifiers();
    co_return ConnectedNetworkData::BssidOf(adapterId, identifiers);
}

QCoro::Task<WiFiScan::DialogOutcome> WiFiScan::ShowDialog(platform::MessageDialog dialog) {
    const std::weak_ptr<char> life = life_;
    const std::shared_ptr<platform::DialogService> dialogs = platform_.dialogs;
    if (!dialogs) {
        co_return DialogOutcome{};
    }
    std::optional<platform::UICommand> chosen;
    // Receives the hold from the callback, so the dialog guard stays taken between the closing of
    // the dialog and the end of its command.
    Tolvane::DialogGuardHold claim;
    bool shown = false;
    try {
        // A named task: GCC 12 may destroy a temporary inside a co_await expression twice.
        auto showing = Tolvane::ShowHeldDialog(
            *dialogs, std::move(dialog), Tolvane::DialogGuardHold::Take(),
            [&chosen, &claim](const platform::UICommand& command, Tolvane::DialogGuardHold hold) {
                chosen = command;
                claim = std::move(hold);
            });
        shown = co_await std::move(showing);
    } catch (const std::exception&) {
        // the dialog could not be shown or broke down: it counts as closed without a command
        platform::LogFailure(lcWiFi(), QtWarningMsg, "a dialog of the scan engine failed",
                             platform::CurrentFailure());
        // Counting the failure as shown lets the code below go on to the handler, with an empty
        // command.
        shown = true;
        chosen.reset();
    }
    // Without a live engine the handler must not run, as it is a member; the claim is then
    // released with the locals.
    if (life.expired() || !shown) {
        co_return DialogOutcome{shown, QString()};
    }
    // A dialog closed without a choice passes on a default command, whose Id is also what the
    // caller gets back.
    const platform::UICommand command = chosen.value_or(platform::UICommand{});
    // the handler holds the dialog's claim while it acts on the command and lets go at its end
    QCoro::Task<> handled = CommandInvokedHandler(command, std::move(claim));
    co_await std::move(handled);
    co_return DialogOutcome{true, command.Id};
}

} // namespace Connectivity::WiFi
