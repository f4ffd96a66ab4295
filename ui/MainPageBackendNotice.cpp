#include "ui/MainPage.h"

#include "wifi/WiFiBackendNotice.h"

// The bar over the tabs: whatever tab the user is on, it says when the networks shown are made
// up or no longer refreshed, and why.

namespace Tolvane {

void MainPage::UpdateBackendNotice() {
    const auto notice = Connectivity::WiFi::WiFiBackendNotice::For(platform_);
    TextBlockBackendNotice->SetText(notice.title);
    TextBlockBackendNoticeDetail->SetText(notice.detail);
    TextBlockBackendNoticeDetail->SetVisibility(
        notice.detail.isEmpty() ? platform::Visibility::Collapsed : platform::Visibility::Visible);
    GridBackendNotice->SetVisibility(notice.title.isEmpty() ? platform::Visibility::Collapsed
                                                            : platform::Visibility::Visible);
}

} // namespace Tolvane
