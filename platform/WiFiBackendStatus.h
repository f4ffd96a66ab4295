#pragma once

#include <QString>

namespace platform {

// Which Wi-Fi backend serves the app, in a few words for the user ("NetworkManager with nl80211
// details", "simulated building (no Wi-Fi adapter found)"), and what keeps it from working
// fully, when something does ("... needs NetworkManager or CAP_NET_ADMIN to scan"). The page's
// status and about texts show it. Used on the UI thread.
class WiFiBackendStatus {
public:
    explicit WiFiBackendStatus(QString description) : description_(std::move(description)) {}

    QString Description() const { return description_; }
    // "" while nothing is in the way.
    QString Problem() const { return problem_; }
    void SetProblem(QString problem) { problem_ = std::move(problem); }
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
    QString problem_;
    bool readsChannelWidths_ = false;
};

} // namespace platform
