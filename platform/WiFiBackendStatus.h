#pragma once

#include <QString>

namespace platform {

// Why the app plays the simulated building instead of a real adapter's networks.
enum class SimulatedReason {
    None,        // a real backend serves the app
    NoWiFiFound, // the automatic choice found no Wi-Fi device
    Chosen,      // TOLVANE_WIFI asked for it
};

// Which Wi-Fi backend serves the app, in a few words for the user ("NetworkManager with nl80211
// details", "simulated building (no Wi-Fi adapter found)"), and what keeps it from working
// fully, when something does ("... needs NetworkManager or CAP_NET_ADMIN to scan"). The page's
// status and about texts show it. Used on the UI thread.
class WiFiBackendStatus {
public:
    explicit WiFiBackendStatus(QString description,
                               SimulatedReason simulated = SimulatedReason::None)
        : description_(std::move(description)), simulated_(simulated) {}

    QString Description() const { return description_; }
    // Made-up networks: the page, the tray and the tile say so, and nothing is looked up on the
    // web for them.
    bool IsSimulated() const { return simulated_ != SimulatedReason::None; }
    SimulatedReason Simulated() const { return simulated_; }
    // "" while nothing is in the way.
    QString Problem() const { return problem_; }
    // The string resource that tells the problem in the user's language; "" when there is none
    // and the English text has to do.
    QString ProblemKey() const { return problemKey_; }
    void SetProblem(QString problem, QString key = {}) {
        problem_ = std::move(problem);
        problemKey_ = problem_.isEmpty() ? QString() : std::move(key);
    }
    // Whether the backend reads the networks' operating channel widths (nl80211's elements, a
    // scenario's widths); without it every width is the channel table's guess.
    bool ReadsChannelWidths() const { return readsChannelWidths_; }
    void SetReadsChannelWidths(bool value) { readsChannelWidths_ = value; }
    // The description, followed by the problem when there is one.
    QString Text() const {
        return problem_.isEmpty() ? description_ : description_ + QStringLiteral(": ") + problem_;
    }

private:
    QString description_;
    SimulatedReason simulated_;
    QString problem_;
    QString problemKey_;
    bool readsChannelWidths_ = false;
};

} // namespace platform
