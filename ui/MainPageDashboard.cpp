#include "ui/MainPage.h"

#include "platform/Connectivity.h"

// The handlers of the connected dashboard. Each is wired by Connect. A handler
// marked pending does nothing yet: its feature is still to be built.

namespace Tolvane {

using platform::ui::Element;

void MainPage::appBarButtonDashboardMode_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    // Pending: switches the dashboard between link speeds and the score.
}

bool MainPage::DownloadDataAllowedOn(const platform::ConnectionProfile* profile) {
    if (profile == nullptr) {
        return false;
    }
    const std::optional<platform::ConnectionCost> cost = profile->GetConnectionCost();
    return cost && cost->NetworkCostType != platform::NetworkCostType::Variable &&
           !cost->OverDataLimit && !cost->Roaming;
}

bool MainPage::DownloadDataAllowed() {
    if (platform_.networkInformation && !downloadPermissionReading_) {
        downloadPermissionReading_ = true;
        auto reading = ReadDownloadPermission();
        static_cast<void>(reading);
    }
    return downloadPermission_;
}

QCoro::Task<> MainPage::ReadDownloadPermission() {
    const std::weak_ptr<char> alive = life_;
    bool allowed = false;
    try {
        auto read = platform_.networkInformation->GetInternetConnectionProfile();
        const std::shared_ptr<const platform::ConnectionProfile> profile = co_await std::move(read);
        allowed = DownloadDataAllowedOn(profile.get());
    } catch (...) {
        allowed = false; // an unreadable cost allows no download
    }
    if (alive.expired()) {
        co_return;
    }
    downloadPermission_ = allowed;
    downloadPermissionReading_ = false;
}

} // namespace Tolvane
