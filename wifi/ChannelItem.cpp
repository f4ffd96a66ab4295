/*
 * Keeps the fixed table that tells callers which ChannelItem properties exist and which of them
 * notify.
 */
#include "wifi/ChannelItem.h"

#include <array>

namespace Connectivity::WiFi {

std::span<const ChannelItem::PropertyInfo> ChannelItem::Properties() {
    // The flags have to match the setters: RatingValue and ChannelBandwidth are false because
    // theirs store without Assign. Static storage keeps the returned span valid.
    static constexpr std::array<PropertyInfo, 11> kProperties = {{
        {"ChannelNumber", true},
        {"ChannelCenterFrequencyInGigahertz", true},
        {"Rating", true},
        {"RatingConnected", true},
        {"RatingEmpty", true},
        {"FrequencyInfo", true},
        {"IsFrequencyView", true},
        {"RatingValue", false},
        {"StarColor", true},
        {"PrimaryColor", true},
        {"ChannelBandwidth", false},
    }};
    return kProperties;
}

} // namespace Connectivity::WiFi
