/*
 * Checks the channel table from outside: the channel number a frequency has in a region, the
 * channels recommended there, the region's frequency limits and the block of spectrum a network
 * occupies. Hand-picked frequencies pin single answers, sweeps in 1 MHz steps check rules that
 * must hold for a region's whole row, and written-out plans are compared with what such a sweep
 * finds. A result of 0 stands for "no channel" throughout. Region codes are matched exactly, and
 * text that is not a code gets the full plan.
 */
#include "wifi/ChannelTable.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using Connectivity::WiFi::ChannelBlock;
using Connectivity::WiFi::ChannelTable;

// One lookup and its expected answer, shared by the plain and the recommended suites. A channel of
// 0 means the frequency must not resolve in that region.
struct ChannelCase {
    int frequency;
    const char16_t* region;
    int channel;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ChannelCase. Without it a failing case would be shown as raw bytes instead of its frequency and
// region.
void PrintTo(const ChannelCase& c, std::ostream* os) {
    *os << c.frequency << " MHz in \"" << QString::fromUtf16(c.region).toStdString() << "\"";
}

class ChannelTableResolve : public testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelTableResolve, GivesTheRegionsChannel) {
    const ChannelCase& c = GetParam();
    EXPECT_EQ(ChannelTable().Resolve(c.frequency, QStringView(c.region)), c.channel);
}

// Many cases come in pairs on either side of a rule. 2484 MHz is channel 14 in "JP" but 0 in "EU";
// "CA" still has 2467 but no longer 2472; 5035 is channel 7 in the full plan and 0 in "JP". 5182
// gives 0 because only an exact centre frequency resolves, not the nearest one.
INSTANTIATE_TEST_SUITE_P(
    ChannelTable, ChannelTableResolve,
    testing::Values(
        ChannelCase{2412, u"EU", 1}, ChannelCase{2484, u"EU", 0}, ChannelCase{2484, u"JP", 14},
        ChannelCase{2484, u"", 14}, ChannelCase{2472, u"CA", 0}, ChannelCase{2467, u"CA", 12},
        ChannelCase{2467, u"US", 12}, ChannelCase{2484, u"US", 14}, ChannelCase{4915, u"US", 183},
        ChannelCase{4980, u"All", 196}, ChannelCase{4930, u"All", 0}, ChannelCase{5180, u"IS", 36},
        ChannelCase{5210, u"IS", 0}, ChannelCase{5180, u"CH", 36}, ChannelCase{5190, u"CH", 0},
        ChannelCase{5035, u"JP", 0}, ChannelCase{5035, u"All", 7}, ChannelCase{4915, u"JP", 183},
        ChannelCase{5260, u"EU", 52}, ChannelCase{5865, u"All", 173}, ChannelCase{5865, u"EU", 173},
        ChannelCase{5865, u"SW", 0}, ChannelCase{5710, u"BH", 142}, ChannelCase{5580, u"KO", 116},
        ChannelCase{5590, u"KO", 0}, ChannelCase{5580, u"CA", 116}, ChannelCase{5600, u"CA", 0},
        ChannelCase{2413, u"All", 0}, ChannelCase{5000, u"All", 0}, ChannelCase{5182, u"EU", 0},
        ChannelCase{-5, u"JP", 0}, ChannelCase{0, u"", 0},
        // Codes are exact: lower case is not a region and gets the full plan.
        ChannelCase{2484, u"eu", 14}, ChannelCase{4915, u"ca", 183}));

class ChannelTableRecommend : public testing::TestWithParam<ChannelCase> {};

// Being in the plan is not enough here: 5260 MHz in "EU" resolves to channel 52 in the suite
// above, yet must give 0 as a recommendation.
TEST_P(ChannelTableRecommend, GivesOnlyRecommendableChannels) {
    const ChannelCase& c = GetParam();
    EXPECT_EQ(ChannelTable().ResolveRecommend(c.frequency, QStringView(c.region)), c.channel);
}

// "NZ" shows that recommendations can have gaps: 5250 and 5290 give channels 50 and 58, while 5270
// between them gives 0.
INSTANTIATE_TEST_SUITE_P(ChannelTable, ChannelTableRecommend,
                         testing::Values(ChannelCase{4915, u"JP", 0}, ChannelCase{5180, u"JP", 36},
                                         ChannelCase{5260, u"EU", 0}, ChannelCase{5240, u"EU", 48},
                                         ChannelCase{5180, u"SA", 0}, ChannelCase{5500, u"SA", 100},
                                         ChannelCase{5250, u"NZ", 50}, ChannelCase{5290, u"NZ", 58},
                                         ChannelCase{5270, u"NZ", 0}, ChannelCase{5260, u"RU", 52},
                                         ChannelCase{5845, u"SP", 169}, ChannelCase{5845, u"BH", 0},
                                         ChannelCase{2467, u"CA", 12}, ChannelCase{2472, u"CA", 0},
                                         ChannelCase{2484, u"All", 14},
                                         ChannelCase{4915, u"All", 183},
                                         ChannelCase{5200, u"CH", 40},
                                         ChannelCase{5190, u"CH", 0}));

// The result is the width the table assumes for a centre frequency plus 2 MHz: 5210 is an 80 MHz
// centre and gives 82, 4915 is a 10 MHz channel and gives 12. A frequency without a channel, such
// as 0, falls back to 22, the value for 20 MHz.
TEST(ChannelTable, BandwidthIsChannelWidthPlusTwo) {
    const ChannelTable table;
    const std::pair<int, int> cases[] = {{5210, 82},  {5180, 22},  {2437, 22}, {4920, 22},
                                         {4915, 12},  {5055, 12},  {5190, 42}, {5795, 42},
                                         {5250, 162}, {5570, 162}, {5775, 82}, {0, 22}};
    for (const auto& [frequency, width] : cases) {
        EXPECT_EQ(table.GetBandwidth(frequency), width) << frequency;
    }
}

TEST(ChannelTable, FrequencyLimitsPerRegion) {
    const ChannelTable table;
    EXPECT_EQ(table.GetMaxLowFrequency(u"US"), 2462.0);
    EXPECT_EQ(table.GetMaxLowFrequency(u"CA"), 2467.0);
    EXPECT_EQ(table.GetMaxLowFrequency(u"JP"), 2484.0);
    EXPECT_EQ(table.GetMaxLowFrequency(u"All"), 2472.0);
    EXPECT_EQ(table.GetMaxLowFrequency(QString()), 2472.0);
    EXPECT_EQ(table.GetMinHighFrequency(u""), 4915.0);
    EXPECT_EQ(table.GetMinHighFrequency(u"US"), 5180.0);
    EXPECT_EQ(table.GetMinHighFrequency(u"BH"), 5160.0);
    EXPECT_EQ(table.GetMinHighFrequency(u"NZ"), 5170.0);
    EXPECT_EQ(table.GetMinHighFrequency(u"JP"), 4915.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"IS"), 5320.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"JP"), 5720.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"SA"), 5700.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"SP"), 5845.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"US"), 5825.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"IN"), 5865.0);
    EXPECT_EQ(table.GetMaxHighFrequency(u"us"), 5865.0);
}

// Whole-table properties that catch a slip in any one region's row.
class ChannelTableRegion : public testing::TestWithParam<QStringView> {};

// The recommended channels must be a subset of the plan under the same numbers. Only non-zero
// recommendations are compared, since a channel may exist without being recommended.
TEST_P(ChannelTableRegion, RecommendedChannelsAreChannelsOfThePlan) {
    const ChannelTable table;
    for (int f = 2300; f <= 6000; ++f) {
        const int recommended = table.ResolveRecommend(f, GetParam());
        if (recommended != 0) {
            EXPECT_EQ(table.Resolve(f, GetParam()), recommended) << f;
        }
    }
}

TEST_P(ChannelTableRegion, ChannelsLieWithinTheRegionsLimits) {
    const ChannelTable table;
    const QStringView region = GetParam();
    // "US" shares the full plan's channels but has narrower limits; the full plan names
    // channel 14 beyond its graph's end.
    for (int f = 2300; f <= 6000 && region != u"US"; ++f) {
        // Frequencies without a channel have nothing to check. Channel 14 is passed over only
        // where the region's limit lies below it: "All" ends at 2472 yet resolves 2484, whereas
        // "JP" ends at 2484 and so is still checked.
        if (table.Resolve(f, region) == 0 ||
            (f == 2484 && table.GetMaxLowFrequency(region) < 2484)) {
            continue;
        }
        // Any value between the two bands works as the divider. A channel wrongly placed from 3000
        // MHz up would fail against the high band's lower limit.
        const bool low = f < 3000;
        if (low) {
            EXPECT_GE(f, 2412) << f;
            EXPECT_LE(f, table.GetMaxLowFrequency(region)) << f;
        } else {
            EXPECT_GE(f, table.GetMinHighFrequency(region)) << f;
            EXPECT_LE(f, table.GetMaxHighFrequency(region)) << f;
        }
    }
    // The loop shows that no channel lies outside the limits; these two show that the upper limits
    // are not too wide, as each must itself be a channel's centre. They run for "US" too, which
    // the loop leaves out. The limits are doubles and Resolve takes whole megahertz, hence the
    // casts.
    EXPECT_NE(table.Resolve(static_cast<int>(table.GetMaxLowFrequency(region)), region), 0);
    EXPECT_NE(table.Resolve(static_cast<int>(table.GetMaxHighFrequency(region)), region), 0);
}

// "All" and the empty text stand for the full plan next to the named codes. They put that plan
// through the limits loop, which "US" does not enter.
INSTANTIATE_TEST_SUITE_P(ChannelTable, ChannelTableRegion,
                         testing::Values(u"US", u"CA", u"EU", u"SW", u"RU", u"JP", u"IN", u"SP",
                                         u"CH", u"IS", u"KO", u"TU", u"AU", u"SA", u"BR", u"TW",
                                         u"NZ", u"BH", u"All", u""));

// Every region's 4.9/5 GHz channels, named and recommendable, in the plans' own notation (a-b/s
// is a, a+s, ..., b), so that a slip in any row of the tables shows.
struct PlanCase {
    const char16_t* region;
    // Runs separated by commas, in the form Expand reads.
    const char* channels;
    const char* recommended;
};

// Turns the notation into a set of numbers: "32-38/2,68" becomes 32, 34, 36, 38 and 68. A step
// after the slash must be a positive number, because the loop advances by it alone.
std::set<int> Expand(const char* runs) {
    std::set<int> channels;
    for (const QString& run : QString::fromLatin1(runs).split(u',', Qt::SkipEmptyParts)) {
        const QStringList stepped = run.trimmed().split(u'/');
        // A run without a dash yields one part, so first and last are the same string and the loop
        // adds just that channel. Without a slash the step is 1, so "183-185" also includes 184.
        const QStringList ends = stepped[0].split(u'-');
        const int step = stepped.size() > 1 ? stepped[1].toInt() : 1;
        for (int c = ends[0].toInt(); c <= ends.back().toInt(); c += step) {
            channels.insert(c);
        }
    }
    return channels;
}

// Collects the channels by asking for each megahertz from 4900 to 5900, so the table needs no way
// to list them. The range must leave out 2.4 GHz: numbers such as 7 and 11 exist in both bands,
// and a low-band channel would hide a missing 4.9/5 GHz one in the set.
std::set<int> HighChannels(const ChannelTable& table, QStringView region, bool recommended) {
    std::set<int> channels;
    for (int f = 4900; f <= 5900; ++f) {
        const int channel =
            recommended ? table.ResolveRecommend(f, region) : table.Resolve(f, region);
        if (channel != 0) {
            channels.insert(channel);
        }
    }
    return channels;
}

TEST(ChannelTable, HighBandPlansOfEveryRegion) {
    // The two literals join into one string, so the comma at the end of the first is what keeps
    // its last run apart from the next.
    const char* const full = "183-185,187-189,192,196,7-9,11,12,16,32-64/2,68,96,100-128/2,"
                             "132-144/2,149-161/2,165-173/4";
    // A new region needs a row here, with its recommended channels contained in its named ones.
    // Gaps are deliberate parts of a row: "CA" goes from 112 to 116 and then to 132, which agrees
    // with 5600 MHz giving 0 for it above.
    const PlanCase cases[] = {
        {u"US", full, full},
        {u"CA", "36-64/2,100-112/2,116,132-144/2,149-161/2,165", "36-48/2,149-161/2,165"},
        {u"EU", "32-64/2,68,96,100-128/2,132-144/2,149-161/2,165-173/4", "32-48/2"},
        {u"SW", "32-64/2,68,96,100-128/2,132-144/2,149-161/2,165", "32-48/2"},
        {u"RU", "32-64/2,68,132-144/2,149-161/2,165", "32-64/2,68,132-144/2,149-161/2,165"},
        {u"JP", "183-185,187-189,192,196,36-64/2,100-128/2,132-136/2,140,144", "36-48/2"},
        {u"IN", "32-64/2,68,96,100,144,149-161/2,165-173/4",
         "32-64/2,68,96,100,144,149-161/2,165-173/4"},
        {u"SP", "32-64/2,68,96,100-128/2,132-144/2,149-161/2,165,169", "32-48/2,149-161/2,165,169"},
        {u"CH", "36-64/4,149-165/4", "36-48/4,149-165/4"},
        {u"IS", "34-40/2,44-48/2,52-56/2,60-64/2", "34-40/2,44-48/2,52-56/2,60-64/2"},
        {u"KO", "34-40/2,44-48/2,52-64/4,100-128/4,149-153/2,157-161/2,165",
         "34-40/2,44-48/2,52-64/4,100-128/4,149-153/2,157-161/2,165"},
        {u"TU", "34-48/2,52-64/2,100-104/2,108-112/2,116-120/2,124-128/2,132-136/2,140",
         "34-48/2,52-64/2"},
        {u"AU", "34-64/2,100-112/2,116,132-144/2,149-161/2,165",
         "34-64/2,100-112/2,116,132-144/2,149-161/2,165"},
        {u"SA",
         "34-40/2,44-48/2,52-56/2,60-64/2,100-104/2,108-112/2,116-120/2,124-128/2,132-136/2,140",
         "100-104/2,108-112/2,116-120/2,124-128/2,132-136/2,140"},
        {u"BR",
         "34-40/2,44-48/2,52-56/2,60-64/2,100-104/2,108-112/2,116-120/2,124-128/2,132-136/2,140,"
         "149-153/2,157-161/2,165",
         "34-40/2,44-48/2,52-56/2,60-64/2,149-153/2,157-161/2,165"},
        {u"TW", "34-64/2,100-128/2,132-136/2,140,149-161/2,165", "34-48/2,149-161/2,165"},
        {u"NZ", "34-64/2,100-128/2,132-144/2,149-161/2,165", "34-50/2,58,149-161/2,165"},
        {u"BH", "32-64/2,68,142,144,149-161/2,165,169", "32-48/2"},
    };
    const ChannelTable table;
    for (const PlanCase& c : cases) {
        const QStringView region(c.region);
        // Comparing whole sets catches an extra channel as well as a missing one.
        EXPECT_EQ(HighChannels(table, region, false), Expand(c.channels))
            << region.toString().toStdString();
        EXPECT_EQ(HighChannels(table, region, true), Expand(c.recommended))
            << region.toString().toStdString();
    }
}

// "EUR" and "E" guard against matching by prefix, "us" against ignoring case. "US" serves as the
// reference because its channels are the full plan's.
TEST(ChannelTable, EveryUnknownTextGetsTheFullPlan) {
    const ChannelTable table;
    for (const QString& code :
         {QString(), QStringLiteral(""), QStringLiteral("All"), QStringLiteral("us"),
          QStringLiteral("XX"), QStringLiteral("EUR"), QStringLiteral("E")}) {
        for (int f = 2300; f <= 6000; ++f) {
            // A fatal assertion ends the test at the first difference; otherwise one wrong plan
            // could report thousands of frequencies.
            ASSERT_EQ(table.Resolve(f, code), table.Resolve(f, u"US"))
                << f << " " << code.toStdString();
            ASSERT_EQ(table.ResolveRecommend(f, code), table.ResolveRecommend(f, u"US")) << f;
        }
    }
    // The region lists in these tests are written by hand, so this count is what notices a code
    // being added or removed.
    EXPECT_EQ(ChannelTable::RegionCodes().size(), 18U);
}

// The block a network occupies, from what the platform reports: the primary channel, the width
// and, on 2.4 GHz, the side of the secondary channel.
TEST(ChannelTable, BlocksFollowTheBandsChannelPlan) {
    const ChannelTable table;
    struct Case {
        const char* name;
        // The offset is the side of the secondary channel: 1 above, -1 below, 0 not said.
        int primary, width, offset;
        int centre, bandwidth;
        // False when the width was missing or impossible for the band, and the bandwidth is the
        // table's own estimate instead.
        bool reported;
    };
    // On 2.4 GHz the side moves the centre by 10 MHz: 2412 with 1 gives 2422. Unsaid means above,
    // unless the secondary would pass channel 13: from 2462 it would be 2482, so the block goes
    // below, to 2452. On 5 and 6 GHz the plan fixes the block: 80 MHz on 5240 covers the channels
    // 5180 to 5240, whose middle is 5210, and a side that disagrees is ignored.
    const Case cases[] = {
        {"no width read: the table's guess", 2437, 0, 0, 2437, 22, false},
        {"no width read on a bonded centre", 5210, 0, 0, 5210, 82, false},
        {"20 MHz where the table guesses 40", 5190, 20, 0, 5190, 22, true},
        {"HT40 above", 2412, 40, 1, 2422, 42, true},
        {"HT40 below", 2437, 40, -1, 2427, 42, true},
        {"HT40 unsaid: above", 2437, 40, 0, 2447, 42, true},
        {"HT40 unsaid, no room above channel 13", 2462, 40, 0, 2452, 42, true},
        {"channel 14 does not bond", 2484, 40, 1, 2484, 22, false},
        {"2.4 GHz has no 80 MHz", 2437, 80, 0, 2437, 22, false},
        {"40 on 36", 5180, 40, 0, 5190, 42, true},
        {"40 on 40: the plan's pair wins over a wrong side", 5200, 40, 1, 5190, 42, true},
        {"80 on 36", 5180, 80, 0, 5210, 82, true},
        {"80 on 48", 5240, 80, 0, 5210, 82, true},
        {"160 on 64", 5320, 160, 0, 5250, 162, true},
        {"80 on 100", 5500, 80, 0, 5530, 82, true},
        {"40 on 144", 5720, 40, 0, 5710, 42, true},
        {"80 on 149", 5745, 80, 0, 5775, 82, true},
        {"80 on 161", 5805, 80, 0, 5775, 82, true},
        {"40 on 165", 5825, 40, 0, 5835, 42, true},
        {"160 on 149", 5745, 160, 0, 5815, 162, true},
        {"5 GHz has no 320 MHz", 5180, 320, 0, 5180, 22, false},
        {"4.9 GHz does not bond", 4920, 40, 0, 4920, 22, false},
        {"80 on 6 GHz channel 1", 5955, 80, 0, 5985, 82, true},
        {"160 on 6 GHz channel 93", 6415, 160, 0, 6345, 162, true},
        {"320 on 6 GHz channel 37", 6135, 320, 0, 6105, 322, true},
        {"a width no standard has", 5180, 30, 0, 5180, 22, false},
        {"a negative width", 5180, -80, 0, 5180, 22, false},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure in this round, as the four checks do not print it
        // themselves.
        SCOPED_TRACE(c.name);
        const ChannelBlock block = table.GetChannelBlock(c.primary, c.width, c.offset);
        EXPECT_EQ(block.centreMhz, c.centre);
        EXPECT_EQ(block.channelBandwidth, c.bandwidth);
        EXPECT_EQ(block.widthReported, c.reported);
        // A reported 80 MHz block on 5180 is offset by 5210 - 5180 = 30, and a reported 20 MHz one
        // by 0. An estimated width must give no offset at all, which keeps "unknown" apart from
        // "centred on the primary". The optional is spelled out because a plain number and nullopt
        // have no common type in a conditional.
        EXPECT_EQ(block.OffsetFrom(c.primary),
                  c.reported ? std::optional<std::int32_t>(c.centre - c.primary) : std::nullopt);
    }
}

} // namespace
