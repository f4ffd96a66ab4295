#include "wifi/NetworkItem.h"

#include <array>

namespace Connectivity::WiFi {

std::span<const NetworkItem::PropertyInfo> NetworkItem::Properties() {
    static constexpr std::array<PropertyInfo, 53> kProperties = {{
        {"BeaconInterval", true},
        {"Bssid", true},
        {"ChannelCenterFrequencyInGigahertz", true},
        {"ChannelNumber", true},
        {"IsWiFiDirect", true},
        {"IsAdHoc", true},
        {"NetworkKind", true},
        {"NetworkRssiInDecibelMilliwatts", true},
        {"NetworkRssiInPercentage", true},
        {"SimpleNetworkEncryptionMargin", true},
        {"NetworkRssiInPercentageTextMargin", true},
        {"PhyKind", true},
        {"IsNotSecure", true},
        {"AuthenticationType", true},
        {"EncryptionType", true},
        {"SignalBars", true},
        {"SignalBarsString", true},
        {"Ssid", true},
        {"Uptime", true},
        {"UptimeString", true},
        {"LastUpdate", true},
        {"IsAdvanced", true},
        {"IsFrequencyView", true},
        {"IsNotOutOfRange", true},
        {"IsOutOfRange", true},
        {"SimpleNetworkEncryptionVisible", true},
        {"SimpleNetworkEncryption", true},
        {"IanaInterfaceType", true},
        {"NetworkConnectivityLevel", false},
        {"Dbm", false},
        {"TimeOffset", false},
        {"IsLowBand", false},
        {"StarColor", true},
        {"ProgressBarWidth", true},
        {"RightSpaceOfPregressBar", true},
        {"ProgressBarGridWidth", true},
        {"IsOverlapping", true},
        {"ProgressbarColor", true},
        {"OutOfRangeColor", true},
        {"OutOfRangeText", true},
        {"Manufacturer", true},
        {"ManufacturerLoaded", false},
        {"Company", false},
        {"Country", false},
        {"WiFiAvailableNetworkCopy", false},
        {"FilterApplied", false},
        {"NotUpdated", false},
        {"ChannelBandwidth", false},
        {"ChannelBlockOffsetInMegahertz", false},
        {"ChannelBandwidthRounded", true},
        {"ChannelBandwidthRangeString", true},
        {"SecurityString", true},
        {"SecurityIcon", true},
    }};
    return kProperties;
}

} // namespace Connectivity::WiFi
