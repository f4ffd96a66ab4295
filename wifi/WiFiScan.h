#pragma once

#include "platform/Connectivity.h"
#include "platform/MessageDialog.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/Secret.h"
#include "platform/WiFi.h"
#include "platform/WiFiTypes.h"
#include "shell/AppSettings.h"
#include "shell/DialogGuard.h"

#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace Connectivity::WiFi {

// The scan engine: chooses the Wi-Fi adapter, scans again and again on its timer, keeps the
// latest report, the connected profile and the connected BSSID for the page, runs the adapter
// and radio dialogs when something is wrong, and connects to networks. Used on the UI thread
// only; its asynchronous operations are started and left running by their callers.
class WiFiScan {
public:
    // One row per Wi-Fi adapter: the device id in column 0, the display name in column 1.
    using AdapterRow = std::array<QString, 2>;
    using AdapterTable = std::vector<AdapterRow>;

    // How often a connect attempt waits for a missing adapter or network before it gives up.
    static constexpr int kConnectRetryLimit = 15;
    static constexpr std::chrono::milliseconds kConnectRetryPause{2000};

    explicit WiFiScan(const platform::Platform& platform);
    ~WiFiScan();
    WiFiScan(const WiFiScan&) = delete;
    WiFiScan& operator=(const WiFiScan&) = delete;

    // Resets the cycle's state, starts the timer, keeps the interval for later and checks that
    // the app may use the adapters.
    QCoro::Task<> Start(double interval);
    void Timer_Tick();
    // One scan cycle. Never fails: a failure ends the cycle and the next tick starts anew.
    QCoro::Task<> Scan();
    QCoro::Task<bool> GetNetworkAdapters(QString useAdapterId);
    QCoro::Task<int> GetActiveAdaptersCount();
    // The BSSID of the access point the adapter is associated with, "" when it is none. Throws
    // when the platform cannot tell.
    QCoro::Task<QString> GetBssid(std::shared_ptr<platform::WiFiAdapter> adapter);
    void SetProgressStatus(const QString& text);
    QString GetStringFromResource(const QString& key) const;

    // Diagnosis dialogs and their commands.
    QCoro::Task<> ShowNoAdapterFoundMessageBox(bool adapterCorrect);
    QCoro::Task<> RadioAccessCheck(bool forceRadioDisabled, QString adapterID);
    // Holds the claim on the dialog guard of the dialog that closed until its command is done.
    QCoro::Task<> CommandInvokedHandler(platform::UICommand command,
                                        Tolvane::DialogGuardHold hold = Tolvane::DialogGuardHold());

    // Connecting. The caller sets connectingRightNow first and drops its own copy of the
    // credential once the call has started, so that the password lives no longer than the
    // attempt.
    QCoro::Task<>
    ConnectToNetwork(std::optional<platform::WiFiAvailableNetwork> wiFiAvailableNetwork,
                     bool reconnectAutomatically,
                     std::shared_ptr<const platform::PasswordCredential> passwordCredential,
                     std::optional<QString> ssid);
    QString ConnectionErrorToString(platform::WiFiConnectionStatus wiFiConnectionStatus) const;

    // ---- State read and written by the page ----

    Tolvane::AppSettings appSettings;
    std::shared_ptr<const platform::WiFiNetworkReport> report;
    std::shared_ptr<platform::WiFiAdapter> wiFiAdapter;
    std::shared_ptr<const platform::ConnectionProfile> connectionProfile;
    QString connectedBssid;
    bool hasChanged = false;
    bool scanCompleted = false;
    std::int32_t scanCount = 0;
    std::int32_t wifiAdapterNullCount = 5;
    bool hasFoundAdapter = false;
    std::unique_ptr<platform::Timer> timer;
    QString progressStatus;
    bool reportHasValues = false;
    bool wifiAdapterNotFoundMessageDelay = false;
    bool connectingRightNow = false;
    std::optional<platform::WiFiAvailableNetwork> wiFiAvailableNetworkForConnect;
    std::optional<QString> ssidForConnect;
    bool reconnectAutomaticallyForConnect = false;
    // Held only while an attempt can still be retried; released (and so wiped) when it ends.
    std::shared_ptr<const platform::PasswordCredential> passwordCredentialForConnect;
    // Replaced as a whole, never changed in place.
    std::shared_ptr<const AdapterTable> adaptersArray;
    bool adaptersHaveChanged = true;
    std::int32_t adapterCount = -1;
    QString messageBoxAdapterId;
    bool settingsOpened = false;
    bool radioSettingsOpened = false;
    bool setToForce = false;
    bool moreThanOneIsDisabled = false;
    std::int32_t lastAdapterIdTempCount = 0;
    bool initAdapterAtFirstStartMoreThanOne = false;
    QString tempAdapterID;
    double delayInMs = 1.0;
    std::int32_t adapterNotoundDelayToShowAgain = 0;
    std::optional<QCoro::Task<>> task;
    bool connectionErrorBssidCount = false;

private:
    struct DialogOutcome {
        bool shown = false;
        QString commandId;
    };
    struct RadioCensus;

    QCoro::Task<> ScanCycle();
    // Shows the dialog under the app's dialog guard and runs CommandInvokedHandler with the
    // command it closed with.
    QCoro::Task<DialogOutcome> ShowDialog(platform::MessageDialog dialog);
    QCoro::Task<std::optional<RadioCensus>> TakeRadioCensus(bool countOnlyWhenForced,
                                                            bool forceRadioDisabled);
    QCoro::Task<> TurnWiFiOn();
    QCoro::Task<bool> Launch(const QString& uri);
    // The connect attempt is over: nothing more is retried, the password is released.
    void EndConnectAttempt();

    QString WithHelpAddress(const QString& text) const;
    QString AdapterTroubleText() const;
    std::chrono::milliseconds DelayInterval() const;

    platform::Platform platform_;
    // Asynchronous steps check this after every wait: the engine may be gone by then.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    std::uint64_t connectGeneration_ = 0;
};

} // namespace Connectivity::WiFi
