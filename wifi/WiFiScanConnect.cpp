// Connecting the scan engine's adapter to a network.
#include "shell/AppData.h"
#include "wifi/Logging.h"
#include "wifi/WiFiScan.h"

#include <exception>
#include <utility>

namespace Connectivity::WiFi {

using Tolvane::AppData;

QString
WiFiScan::ConnectionErrorToString(platform::WiFiConnectionStatus wiFiConnectionStatus) const {
    using Status = platform::WiFiConnectionStatus;
    const char* key = "MessageBoxConnectNetworkUnspecifiedConnectError";
    switch (wiFiConnectionStatus) {
    case Status::AccessRevoked:
        key = "MessageBoxConnectNetworkAccessRevoked";
        break;
    case Status::InvalidCredential:
        key = "MessageBoxConnectNetworkInvalidCredential";
        break;
    case Status::NetworkNotAvailable:
        key = "MessageBoxConnectNetworkNetworkNotAvailable";
        break;
    case Status::Timeout:
        key = "MessageBoxConnectNetworkTimeout";
        break;
    case Status::UnsupportedAuthenticationProtocol:
        key = "MessageBoxConnectNetworkUnsupportedProtocol";
        break;
    case Status::UnspecifiedFailure:
    case Status::Success:
    default:
        break;
    }
    return GetStringFromResource(QLatin1String(key));
}

void WiFiScan::EndConnectAttempt() {
    connectingRightNow = false;
    // the password is not needed any more: dropping the last reference wipes it
    passwordCredentialForConnect.reset();
}

QCoro::Task<>
WiFiScan::ConnectToNetwork(std::optional<platform::WiFiAvailableNetwork> wiFiAvailableNetwork,
                           bool reconnectAutomatically,
                           std::shared_ptr<const platform::PasswordCredential> passwordCredential,
                           std::optional<QString> ssid) {
    const std::weak_ptr<char> life = life_;
    const std::shared_ptr<platform::Scheduler> scheduler = platform_.scheduler;
    // A newer call takes over: an older attempt still waiting or connecting then ends quietly,
    // so that only one attempt at a time can connect or show its error.
    const std::uint64_t generation = ++connectGeneration_;
    const auto kind = reconnectAutomatically ? platform::WiFiReconnectionKind::Automatic
                                             : platform::WiFiReconnectionKind::Manual;
    wiFiAvailableNetworkForConnect = std::move(wiFiAvailableNetwork);
    ssidForConnect = std::move(ssid);
    reconnectAutomaticallyForConnect = reconnectAutomatically;
    passwordCredentialForConnect = std::move(passwordCredential);
    // our own references for the platform call; released with this attempt
    auto credential = passwordCredentialForConnect;

    platform::WiFiConnectionStatus status = platform::WiFiConnectionStatus::UnspecifiedFailure;
    int retries = 0;
    while (!wiFiAvailableNetworkForConnect || !wiFiAdapter) {
        if (retries >= kConnectRetryLimit) {
            break;
        }
        credential.reset();
        co_await scheduler->Delay(kConnectRetryPause);
        if (life.expired() || generation != connectGeneration_) {
            co_return;
        }
        credential = passwordCredentialForConnect;
        ++retries;
    }

    if (wiFiAvailableNetworkForConnect && wiFiAdapter) {
        const platform::WiFiAvailableNetwork network = *wiFiAvailableNetworkForConnect;
        const std::shared_ptr<platform::WiFiAdapter> adapter = wiFiAdapter;
        const std::optional<QString> typedSsid = ssidForConnect;
        try {
            platform::WiFiConnectionResult result;
            if (network.Ssid.isEmpty() && typedSsid && !typedSsid->isEmpty()) {
                // A network that hides its name can only be joined under the typed name, with a
                // password or, for an open one, without.
                auto hiddenCredential =
                    credential ? credential
                               : std::make_shared<const platform::PasswordCredential>();
                auto pendingResult =
                    adapter->ConnectAsync(network, kind, std::move(hiddenCredential), *typedSsid);
                result = co_await std::move(pendingResult);
            } else if (credential) {
                auto pendingResult2 = adapter->ConnectAsync(network, kind, credential);
                result = co_await std::move(pendingResult2);
            } else {
                auto pendingResult3 = adapter->ConnectAsync(network, kind);
                result = co_await std::move(pendingResult3);
            }
            status = result.ConnectionStatus;
        } catch (const std::exception&) {
            // The reason only: neither the password nor the network's name goes into the log.
            platform::LogFailure(lcWiFi(), QtWarningMsg, "connecting failed",
                                 platform::CurrentFailure());
            status = platform::WiFiConnectionStatus::UnspecifiedFailure;
        }
        credential.reset();
        if (life.expired() || generation != connectGeneration_) {
            co_return;
        }
        if (status == platform::WiFiConnectionStatus::Success) {
            EndConnectAttempt();
            co_return;
        }
    }
    credential.reset();

    platform::MessageDialog dialog;
    dialog.Content =
        ConnectionErrorToString(status) + QStringLiteral("\n\n") + AppData::websiteErrorMessages;
    dialog.Title = GetStringFromResource(QStringLiteral("MessageBoxConnectNetworkTitle"));
    dialog.Commands = {
        {GetStringFromResource(QStringLiteral("MessageBoxButtonTryReconnect")),
         QStringLiteral("Try reconnect")},
        {GetStringFromResource(QStringLiteral("MessageBoxButtonClose")), QStringLiteral("Close")}};
    dialog.DefaultCommandIndex = 1;
    dialog.CancelCommandIndex = 0;
    auto pendingOutcome = ShowDialog(std::move(dialog));
    const DialogOutcome outcome = co_await std::move(pendingOutcome);
    if (life.expired() || generation != connectGeneration_) {
        // "Try reconnect" started a newer attempt, which carries on from here
        co_return;
    }
    // Not shown (another dialog is open) or closed without a retry: the attempt is over, and the
    // connecting state must not stay on screen.
    if (!outcome.shown || outcome.commandId != QLatin1String("Try reconnect")) {
        EndConnectAttempt();
    }
}

} // namespace Connectivity::WiFi
