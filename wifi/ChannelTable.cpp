#include "wifi/ChannelTable.h"

#include <initializer_list>

namespace Connectivity::WiFi {

namespace {

// Region indexes. "US" has an index of its own only for the frequency limits; its channels are
// those of the full plan.
enum Region : std::uint8_t {
    // Also the answer for each code RegionOf does not know, so its sets and limits are the
    // fallback plan.
    Full,
    US,
    CA,
    EU,
    SW,
    RU,
    JP,
    IN,
    SP,
    CH,
    IS,
    KO,
    TU,
    AU,
    SA,
    BR,
    TW,
    NZ,
    BH,
    // Sizes the per-region arrays, so it has to stay last. A new region goes above it and needs
    // its case in RegionOf; without an entry in kHighBand its high-band set stays empty.
    RegionCount
};

// Packs two UTF-16 units into one integer that can serve as a case label. "US" gives 0x0055 in the
// upper half and 0x0053 in the lower, 0x00550053, so no two different pairs collide.
constexpr std::uint32_t Code(char16_t first, char16_t second) {
    return (static_cast<std::uint32_t>(first) << 16U) | second;
}

Region RegionOf(QStringView code) {
    // Has to come before code[0] and code[1] are read; a null or empty view has size 0 and ends
    // here.
    if (code.size() != 2) {
        return Full;
    }
    switch (Code(code[0].unicode(), code[1].unicode())) {
    case Code(u'U', u'S'):
        return US;
    case Code(u'C', u'A'):
        return CA;
    case Code(u'E', u'U'):
        return EU;
    case Code(u'S', u'W'):
        return SW;
    case Code(u'R', u'U'):
        return RU;
    case Code(u'J', u'P'):
        return JP;
    case Code(u'I', u'N'):
        return IN;
    case Code(u'S', u'P'):
        return SP;
    case Code(u'C', u'H'):
        return CH;
    case Code(u'I', u'S'):
        return IS;
    case Code(u'K', u'O'):
        return KO;
    case Code(u'T', u'U'):
        return TU;
    case Code(u'A', u'U'):
        return AU;
    case Code(u'S', u'A'):
        return SA;
    case Code(u'B', u'R'):
        return BR;
    case Code(u'T', u'W'):
        return TW;
    case Code(u'N', u'Z'):
        return NZ;
    case Code(u'B', u'H'):
        return BH;
    // The match is exact, so "us" in lower case lands here too.
    default:
        return Full;
    }
}

// A run first, first + step, ..., last; a single channel is a run of one.
struct Run {
    int first = 0;
    int last = 0;
    int step = 1;
};

constexpr Run One(int channel) {
    return Run{channel, channel, 1};
}

// The channel numbers of one band of one region, 0 to 255.
struct ChannelSet {
    // Bit c % 64 of word c / 64 stands for channel c. Channel 149 is bit 21 of word 2.
    std::array<std::uint64_t, 4> words{};

    constexpr bool Has(int channel) const {
        // The range test keeps the word index below 4. It also refuses channel 0, which means "no
        // channel" throughout.
        return channel > 0 && channel < 256 &&
               ((words[static_cast<std::size_t>(channel) / 64U] >>
                 (static_cast<unsigned>(channel) % 64U)) &
                1U) != 0;
    }
};

// Runs may overlap, since setting a bit twice changes nothing. Each needs a positive step and
// channels from 0 to 255: a zero step would never end, and a channel above 255 would index past
// the four words. {165, 173, 4} sets 165, 169 and 173.
constexpr ChannelSet Channels(std::initializer_list<Run> runs) {
    ChannelSet set;
    for (const Run& run : runs) {
        for (int channel = run.first; channel <= run.last; channel += run.step) {
            set.words[static_cast<std::size_t>(channel) / 64U] |=
                std::uint64_t{1} << (static_cast<unsigned>(channel) % 64U);
        }
    }
    return set;
}

// The first set is taken by value and serves as the result, so neither argument of the caller
// changes.
constexpr ChannelSet Join(ChannelSet a, ChannelSet b) {
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        a.words[i] |= b.words[i];
    }
    return a;
}

// These eight channels match the eight frequencies that Number lists one by one: 4915 MHz is 183
// and 4980 MHz is 196.
constexpr ChannelSet kBand49 = Channels({{183, 185, 1}, {187, 189, 1}, One(192), One(196)});
// Numbers 7 to 12 also exist in the 2.4 GHz band. They stay apart because each band has its own
// sets.
constexpr ChannelSet kLow5 = Channels({{7, 9, 1}, {11, 12, 1}, One(16)});

constexpr ChannelSet kFullHigh = Join(Join(kBand49, kLow5), Channels({{32, 64, 2},
                                                                      One(68),
                                                                      One(96),
                                                                      {100, 128, 2},
                                                                      {132, 144, 2},
                                                                      {149, 161, 2},
                                                                      {165, 173, 4}}));

// 5 GHz runs that several regions share: 34 to 64, 100 to 140 and 149 to 165 without the centres
// of the 40, 80 and 160 MHz channels (42, 50, 58, 106, 114, 122, 130, 138, 155).
constexpr ChannelSet kLow5NoWideCentres =
    Channels({{34, 40, 2}, {44, 48, 2}, {52, 56, 2}, {60, 64, 2}});
constexpr ChannelSet kMid5NoWideCentres =
    Channels({{100, 104, 2}, {108, 112, 2}, {116, 120, 2}, {124, 128, 2}, {132, 136, 2}, One(140)});
constexpr ChannelSet kTop5NoWideCentres = Channels({{149, 153, 2}, {157, 161, 2}, One(165)});

constexpr ChannelSet kLow14 = Channels({{1, 14, 1}});
constexpr ChannelSet kLow13 = Channels({{1, 13, 1}});
constexpr ChannelSet kLow12 = Channels({{1, 12, 1}});

// The 2.4 GHz sets are the same for naming a channel and for recommending it.
constexpr std::array<ChannelSet, RegionCount> kLowBand = [] {
    std::array<ChannelSet, RegionCount> sets{};
    for (auto& set : sets) {
        // Regions without a line of their own below keep channels 1 to 13.
        set = kLow13;
    }
    sets[Full] = kLow14;
    sets[US] = kLow14;
    sets[JP] = kLow14;
    sets[CA] = kLow12;
    return sets;
}();

constexpr std::array<ChannelSet, RegionCount> kHighBand = [] {
    std::array<ChannelSet, RegionCount> sets{};
    sets[Full] = kFullHigh;
    sets[US] = kFullHigh;
    sets[CA] =
        Channels({{36, 64, 2}, {100, 112, 2}, One(116), {132, 144, 2}, {149, 161, 2}, One(165)});
    sets[EU] = Channels({{32, 64, 2},
                         One(68),
                         One(96),
                         {100, 128, 2},
                         {132, 144, 2},
                         {149, 161, 2},
                         {165, 173, 4}});
    sets[SW] = Channels(
        {{32, 64, 2}, One(68), One(96), {100, 128, 2}, {132, 144, 2}, {149, 161, 2}, One(165)});
    sets[RU] = Channels({{32, 64, 2}, One(68), {132, 144, 2}, {149, 161, 2}, One(165)});
    sets[JP] =
        Join(kBand49, Channels({{36, 64, 2}, {100, 128, 2}, {132, 136, 2}, One(140), One(144)}));
    sets[IN] =
        Channels({{32, 64, 2}, One(68), One(96), One(100), One(144), {149, 161, 2}, {165, 173, 4}});
    sets[SP] = Channels({{32, 64, 2},
                         One(68),
                         One(96),
                         {100, 128, 2},
                         {132, 144, 2},
                         {149, 161, 2},
                         One(165),
                         One(169)});
    // With a step of 4 this holds just 36, 40, ... 64 and 149, 153, ... 165, so even a centre such
    // as 38 is no channel here.
    sets[CH] = Channels({{36, 64, 4}, {149, 165, 4}});
    sets[IS] = kLow5NoWideCentres;
    sets[KO] =
        Join(Channels({{34, 40, 2}, {44, 48, 2}, {52, 64, 4}, {100, 128, 4}}), kTop5NoWideCentres);
    sets[TU] = Channels({{34, 48, 2},
                         {52, 64, 2},
                         {100, 104, 2},
                         {108, 112, 2},
                         {116, 120, 2},
                         {124, 128, 2},
                         {132, 136, 2},
                         One(140)});
    sets[AU] =
        Channels({{34, 64, 2}, {100, 112, 2}, One(116), {132, 144, 2}, {149, 161, 2}, One(165)});
    sets[SA] = Join(kLow5NoWideCentres, kMid5NoWideCentres);
    // Reads the SA entry, so it has to stay below the line that fills it; before that the set is
    // empty.
    sets[BR] = Join(sets[SA], kTop5NoWideCentres);
    sets[TW] =
        Channels({{34, 64, 2}, {100, 128, 2}, {132, 136, 2}, One(140), {149, 161, 2}, One(165)});
    sets[NZ] = Channels({{34, 64, 2}, {100, 128, 2}, {132, 144, 2}, {149, 161, 2}, One(165)});
    sets[BH] =
        Channels({{32, 64, 2}, One(68), One(142), One(144), {149, 161, 2}, One(165), One(169)});
    return sets;
}();

constexpr std::array<ChannelSet, RegionCount> kHighBandRecommended = [] {
    // Starts from the full plans, so Full, US, RU, IN, IS, KO and AU recommend all they can name.
    // The sets below are subsets of their region's plan; a new one should be too, or
    // ResolveRecommend would return channels that Resolve refuses.
    std::array<ChannelSet, RegionCount> sets = kHighBand;
    sets[CA] = Channels({{36, 48, 2}, {149, 161, 2}, One(165)});
    sets[EU] = Channels({{32, 48, 2}});
    sets[SW] = Channels({{32, 48, 2}});
    sets[JP] = Channels({{36, 48, 2}});
    sets[SP] = Channels({{32, 48, 2}, {149, 161, 2}, One(165), One(169)});
    sets[CH] = Channels({{36, 48, 4}, {149, 165, 4}});
    sets[TU] = Channels({{34, 48, 2}, {52, 64, 2}});
    sets[SA] = kMid5NoWideCentres;
    // Built from the shared runs and not from sets[SA], which by now holds just the narrowed
    // middle run.
    sets[BR] = Join(kLow5NoWideCentres, kTop5NoWideCentres);
    sets[TW] = Channels({{34, 48, 2}, {149, 161, 2}, One(165)});
    sets[NZ] = Channels({{34, 50, 2}, One(58), {149, 161, 2}, One(165)});
    sets[BH] = Channels({{32, 48, 2}});
    return sets;
}();

// The channel a frequency is the exact centre of, before any region is asked.
struct Numbered {
    // Tells the two bands apart where numbers repeat: 2442 MHz and 5035 MHz are both channel 7.
    bool lowBand = false;
    int channel = 0;
};

constexpr Numbered Number(std::int32_t frequency) {
    // The 2.4 GHz centres lie 5 MHz apart: 2437 gives (2437 - 2407) / 5 = 6. A frequency between
    // two centres, such as 2440, is refused by the remainder test and ends as channel 0.
    if (frequency >= 2412 && frequency <= 2472 && (frequency - 2407) % 5 == 0) {
        return {true, (frequency - 2407) / 5};
    }
    // Channel 14 lies 12 MHz above channel 13, off the 5 MHz grid, so the formula cannot yield it.
    if (frequency == 2484) {
        return {true, 14};
    }
    // These channels count from 4000 MHz, not 5000: 4920 gives 184. They are listed because the
    // frequencies between them are not all centres.
    switch (frequency) {
    case 4915:
    case 4920:
    case 4925:
    case 4935:
    case 4940:
    case 4945:
    case 4960:
    case 4980:
        return {false, (frequency - 4000) / 5};
    default:
        break;
    }
    // Accepts each multiple of 5 in the range, giving 7 to 173, for example 5180 as 36. Whether
    // such a number is a real channel is left to the region's set: 5065 gives 13, which no
    // high-band set holds.
    if (frequency >= 5035 && frequency <= 5865 && frequency % 5 == 0) {
        return {false, (frequency - 5000) / 5};
    }
    return {};
}

std::int32_t Lookup(std::int32_t frequency, const std::array<ChannelSet, RegionCount>& lowSets,
                    const std::array<ChannelSet, RegionCount>& highSets, Region region) {
    const Numbered numbered = Number(frequency);
    if (numbered.channel == 0) {
        return 0;
    }
    // The region index is used unchecked; RegionOf yields nothing outside the enumeration's real
    // regions.
    const ChannelSet& set = numbered.lowBand ? lowSets[region] : highSets[region];
    return set.Has(numbered.channel) ? numbered.channel : 0;
}

} // namespace

const std::array<QStringView, 18>& ChannelTable::RegionCodes() {
    // The views point at string literals, which live as long as the program, so the returned
    // reference and its texts stay valid. The full plan has no code here.
    static const std::array<QStringView, 18> codes = {u"US", u"CA", u"EU", u"SW", u"RU", u"JP",
                                                      u"IN", u"SP", u"CH", u"IS", u"KO", u"TU",
                                                      u"AU", u"SA", u"BR", u"TW", u"NZ", u"BH"};
    return codes;
}

std::int32_t ChannelTable::Resolve(std::int32_t frequency, QStringView region) const {
    return Lookup(frequency, kLowBand, kHighBand, RegionOf(region));
}

std::int32_t ChannelTable::ResolveRecommend(std::int32_t frequency, QStringView region) const {
    return Lookup(frequency, kLowBand, kHighBandRecommended, RegionOf(region));
}

// Depends on the frequency alone, not on the region or on whether it is a channel. 5190 gives 42
// and 5210 gives 82, while an unlisted value such as 5180, or even 0, gives 22.
std::int32_t ChannelTable::GetBandwidth(std::int32_t frequency) const {
    switch (frequency) {
    case 4915:
    case 4925:
    case 4935:
    case 4945:
    case 5035:
    case 5045:
    case 5055:
        return 12;
    case 5170:
    case 5190:
    case 5230:
    case 5270:
    case 5310:
    case 5510:
    case 5550:
    case 5590:
    case 5630:
    case 5670:
    case 5710:
    case 5755:
    case 5795:
        return 42;
    case 5210:
    case 5290:
    case 5530:
    case 5610:
    case 5690:
    case 5775:
        return 82;
    case 5250:
    case 5570:
        return 162;
    default:
        return 22;
    }
}

ChannelBlock ChannelTable::GetChannelBlock(std::int32_t primaryMhz, std::int32_t widthMhz,
                                           std::int32_t secondaryOffset) const {
    const ChannelBlock guessed{primaryMhz, GetBandwidth(primaryMhz), false};
    const auto reported = [widthMhz](std::int32_t centre) {
        return ChannelBlock{centre, widthMhz + 2, true};
    };
    if (widthMhz == 20) {
        return reported(primaryMhz);
    }
    if (widthMhz != 40 && widthMhz != 80 && widthMhz != 160 && widthMhz != 320) {
        return guessed;
    }
    if (primaryMhz >= 2412 && primaryMhz <= 2472) {
        // HT40 pairs the primary with the channel four above or below (20 MHz away); when the
        // access point does not say which, above as long as channel 13 is not passed.
        if (widthMhz != 40) {
            return guessed;
        }
        const std::int32_t side = secondaryOffset > 0       ? 1
                                  : secondaryOffset < 0     ? -1
                                  : primaryMhz + 20 <= 2472 ? 1
                                                            : -1;
        return reported(primaryMhz + 10 * side);
    }
    // 5 and 6 GHz blocks lie side by side from a band's first channel edge: 5170 MHz (channel 36)
    // up to channel 144, 5735 MHz (channel 149) above it, 5945 MHz (channel 1) on 6 GHz, where
    // 320 MHz blocks take the first of the two overlapping sets.
    std::int32_t base = 0;
    if (primaryMhz >= 5180 && primaryMhz <= 5720 && widthMhz <= 160) {
        base = 5170;
    } else if (primaryMhz >= 5745 && primaryMhz <= 5885 && widthMhz <= 160) {
        base = 5735;
    } else if (primaryMhz >= 5955 && primaryMhz <= 7115) {
        base = 5945;
    } else {
        return guessed;
    }
    const std::int32_t lowEdge = primaryMhz - 10;
    const std::int32_t blockLow = base + (lowEdge - base) / widthMhz * widthMhz;
    return reported(blockLow + widthMhz / 2);
}

// An axis end, not a limit on lookups: for "US" the axis stops at 2462, channel 11, while Resolve
// still numbers 2467 to 2484 there.
double ChannelTable::GetMaxLowFrequency(QStringView region) const {
    switch (RegionOf(region)) {
    case US:
        return 2462.0;
    case CA:
        return 2467.0;
    case JP:
        return 2484.0;
    default:
        return 2472.0;
    }
}

// Follows the lowest 5 GHz channel of the plan: 5160 is channel 32, 5170 is 34 and 5180 is 36. The
// default serves the full plan and JP, whose sets begin at channel 183, 4915 MHz.
double ChannelTable::GetMinHighFrequency(QStringView region) const {
    switch (RegionOf(region)) {
    case US:
    case CA:
    case CH:
        return 5180.0;
    case EU:
    case SW:
    case RU:
    case IN:
    case SP:
    case BH:
        return 5160.0;
    case IS:
    case KO:
    case TU:
    case AU:
    case SA:
    case BR:
    case TW:
    case NZ:
        return 5170.0;
    default:
        return 4915.0;
    }
}

// For the regions other than US this is the highest 5 GHz channel of the plan in kHighBand, so the
// two must change together: 5320 is channel 64, 5700 is 140, 5825 is 165. The default serves the
// full plan, EU and IN, which reach channel 173 at 5865.
double ChannelTable::GetMaxHighFrequency(QStringView region) const {
    switch (RegionOf(region)) {
    case US:
    case CA:
    case SW:
    case RU:
    case CH:
    case KO:
    case AU:
    case BR:
    case TW:
    case NZ:
        return 5825.0;
    case SP:
    case BH:
        return 5845.0;
    case TU:
    case SA:
        return 5700.0;
    case JP:
        return 5720.0;
    case IS:
        return 5320.0;
    default:
        return 5865.0;
    }
}

} // namespace Connectivity::WiFi
