#pragma once

#include <QStringView>
#include <array>
#include <cstdint>

namespace Connectivity::WiFi {

// The channel plans of the regions the app knows, as pure lookups by centre frequency (whole
// MHz) and region code. Codes are compared exactly: every text that is not one of the regional
// codes ("CA" ... "BH") gets the full channel plan, so do "US", "All", "" and a null string.
// "US" shares the full plan's channels and differs only in its frequency limits.
//
// Every lookup is constant-time and allocates nothing: the code is mapped to a region index by
// comparing two characters, then a per-region channel bitset is read.
class ChannelTable {
public:
    ChannelTable() = default;

    // The 18 region codes, in the order the region pane lists them.
    static const std::array<QStringView, 18>& RegionCodes();

    // Channel number of the frequency in the region's plan; 0 when it is none.
    std::int32_t Resolve(std::int32_t frequency, QStringView region) const;
    // Channel number when the channel may be recommended in the region; 0 otherwise.
    std::int32_t ResolveRecommend(std::int32_t frequency, QStringView region) const;
    // Drawn width in MHz: the channel width plus 2.
    std::int32_t GetBandwidth(std::int32_t frequency) const;

    // Ends of the frequency axis of the channel graph and the rating lists, in MHz.
    double GetMaxLowFrequency(QStringView region) const;
    double GetMinHighFrequency(QStringView region) const;
    double GetMaxHighFrequency(QStringView region) const;
};

} // namespace Connectivity::WiFi
