#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace Connectivity::WiFi {

// The frequencies one network occupies: the block of its whole channel, bonded or not.
struct ChannelBlock {
    std::int32_t centreMhz = 0;
    std::int32_t channelBandwidth = 0; // drawn width: the channel width plus 2
    // The width came from the platform; otherwise the block is the channel table's guess,
    // centred on the primary channel.
    bool widthReported = false;

    // How far the centre lies from the primary channel's centre; none for a guessed block.
    std::optional<std::int32_t> OffsetFrom(std::int32_t primaryMhz) const {
        return widthReported ? std::optional<std::int32_t>(centreMhz - primaryMhz) : std::nullopt;
    }
};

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
    // The block a network on the primary channel at primaryMhz occupies when the platform
    // reports widthMhz (0: not read) and, for 40 MHz on 2.4 GHz, the side of its secondary
    // channel (+1 above, -1 below, 0 not said). A bonded channel's block is the one the band's
    // channel plan puts the primary channel in. A width that is not read, or that the band
    // cannot carry, gives GetBandwidth's width around the primary channel.
    ChannelBlock GetChannelBlock(std::int32_t primaryMhz, std::int32_t widthMhz,
                                 std::int32_t secondaryOffset) const;

    // Ends of the frequency axis of the channel graph and the rating lists, in MHz.
    double GetMaxLowFrequency(QStringView region) const;
    double GetMinHighFrequency(QStringView region) const;
    double GetMaxHighFrequency(QStringView region) const;
};

} // namespace Connectivity::WiFi
