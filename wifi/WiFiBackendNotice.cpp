/*
 * Turns the platform's backend status into the title and detail shown to the user: a simulated
 * backend is handled first, a reported problem second, and with neither the notice stays empty.
 */
#include "wifi/WiFiBackendNotice.h"

#include "platform/StringResources.h"
#include "platform/WiFiBackendStatus.h"

namespace Connectivity::WiFi {

WiFiBackendNotice WiFiBackendNotice::For(const platform::Platform& platform) {
    const auto& status = platform.wifiBackend;
    const auto text = [&platform](const QString& key) {
        // A missing string table or an empty key gives an empty text, which the branches below
        // take as having no translation.
        return platform.strings && !key.isEmpty() ? platform.strings->GetString(key) : QString();
    };
    WiFiBackendNotice notice;
    if (!status) {
        return notice;
    }
    if (status->IsSimulated()) {
        const bool chosen = status->Simulated() == platform::SimulatedReason::Chosen;
        notice.simulated = true;
        notice.title = text(chosen ? QStringLiteral("WiFiBackendSimulatedChosen")
                                   : QStringLiteral("WiFiBackendSimulatedNoAdapter"));
        notice.detail = text(chosen ? QStringLiteral("WiFiBackendSimulatedChosenDetail")
                                    : QStringLiteral("WiFiBackendSimulatedNoAdapterDetail"));
        // Said even when the texts are missing: made-up networks must never pass for real ones.
        if (notice.title.isEmpty()) {
            notice.title = status->Description();
        }
    } else if (!status->Problem().isEmpty()) {
        const QString translated = text(status->ProblemKey());
        // The backend's own wording stands in when no translation exists, so a problem still gets
        // a title.
        notice.title = translated.isEmpty() ? status->Problem() : translated;
        notice.detail = text(QStringLiteral("WiFiBackendProblemDetail"));
    }
    return notice;
}

} // namespace Connectivity::WiFi
