/*
 * Checks how nl80211 netlink replies become the app's network, station and interface values,
 * without asking a running kernel. The helpers build real libnl messages in memory, the parsers
 * turn them into plain structs, and ToAvailableNetwork converts a scan entry into what the app
 * shows. Information elements come from captured beacons in a JSON file that also holds the
 * expected values, so that file must be readable under TOLVANE_REALDATA_DIR. The last tests skip
 * the messages and fill the scan struct directly, which isolates the conversion from the parsing.
 */
#include "platform/linux/Nl80211Scan.h"
#include "platform/linux/InformationElements.h"
#include "wifi/ChannelTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <linux/nl80211.h>
#include <memory>
#include <netlink/attr.h>
#include <netlink/genl/genl.h>
#include <netlink/msg.h>

using namespace platform;

namespace {

// Lets unique_ptr release libnl's C object through nlmsg_free, so a failed ASSERT that returns
// early from a test still drops the message.
struct MessageDeleter {
    void operator()(nl_msg* message) const { nlmsg_free(message); }
};
using Message = std::unique_ptr<nl_msg, MessageDeleter>;

// The user header length is 0, so attributes appended later start directly after the generic
// netlink header. Callers add them with nla_put and keep the returned owner alive while they use
// the raw pointer.
Message NewMessage(std::uint8_t command) {
    Message message(nlmsg_alloc());
    genlmsg_put(message.get(), 0, 0, 0x1c, 0, 0, command, 0);
    return message;
}

// Picks the sample by its expected SSID rather than by position, so the JSON may be reordered. It
// returns a value, so it can't use ASSERT; a missing sample is recorded as a failure and the
// caller goes on with an empty array.
QByteArray LiveboxElements() {
    // A captured 5 GHz beacon: "Livebox-2250", VHT 80 MHz on channel 36, WPA2-PSK.
    QFile file(QStringLiteral(TOLVANE_REALDATA_DIR "/ie-samples.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject sample = value.toObject();
        if (sample.value(QStringLiteral("expect")).toObject().value(QStringLiteral("ssid")) ==
            QStringLiteral("Livebox-2250")) {
            return QByteArray::fromHex(sample.value(QStringLiteral("hex")).toString().toLatin1());
        }
    }
    ADD_FAILURE() << "sample missing";
    return {};
}

// Built from an array rather than a braced list: GCC 12 at -O2 warns falsely about the
// initializer list of a default member initialiser.
std::vector<std::uint8_t> LiveboxBssid() {
    static constexpr std::array<std::uint8_t, 6> kBssid{0x46, 0x1b, 0x86, 0x0b, 0xef, 0x06};
    return {kBssid.begin(), kBssid.end()};
}

// The defaults describe one complete, valid entry, so a test changes only the field it is about.
// An empty optional means the attribute is left out of the message altogether, which differs from
// sending zero.
struct BssFields {
    std::vector<std::uint8_t> bssid = LiveboxBssid();
    // Hundredths of a dBm, as nl80211 reports it: -6700 stands for -67.0 dBm.
    std::optional<std::int32_t> mbm = -6700;
    std::optional<std::uint8_t> unspec;
    bool shortFrequency = false;
    std::uint32_t frequency = 5180;
    std::uint32_t seenMsAgo = 3520;
    std::optional<std::uint32_t> status;
    QByteArray elements = LiveboxElements();
};

// Writes the fields as the kernel nests them: the interface index at the top level, everything
// about the access point inside NL80211_ATTR_BSS.
Message ScanMessage(const BssFields& f) {
    Message message = NewMessage(NL80211_CMD_NEW_SCAN_RESULTS);
    nla_put_u32(message.get(), NL80211_ATTR_IFINDEX, 3);
    nlattr* bss = nla_nest_start(message.get(), NL80211_ATTR_BSS);
    nla_put(message.get(), NL80211_BSS_BSSID, static_cast<int>(f.bssid.size()), f.bssid.data());
    // A two-byte payload where the parser expects four. The value itself is valid, so only the
    // attribute's length can be the reason for a refusal.
    if (f.shortFrequency) {
        nla_put_u16(message.get(), NL80211_BSS_FREQUENCY, 5180);
    } else {
        nla_put_u32(message.get(), NL80211_BSS_FREQUENCY, f.frequency);
    }
    if (f.mbm) {
        // The attribute is written as unsigned, so the cast keeps the bit pattern of the negative
        // value and the parser has to read it back as signed.
        nla_put_u32(message.get(), NL80211_BSS_SIGNAL_MBM, static_cast<std::uint32_t>(*f.mbm));
    }
    if (f.unspec) {
        nla_put_u8(message.get(), NL80211_BSS_SIGNAL_UNSPEC, *f.unspec);
    }
    nla_put_u64(message.get(), NL80211_BSS_TSF, 212106552475ULL);
    nla_put_u16(message.get(), NL80211_BSS_BEACON_INTERVAL, 100);
    nla_put_u16(message.get(), NL80211_BSS_CAPABILITY, 0x0511);
    nla_put_u32(message.get(), NL80211_BSS_SEEN_MS_AGO, f.seenMsAgo);
    if (f.status) {
        nla_put_u32(message.get(), NL80211_BSS_STATUS, *f.status);
    }
    nla_put(message.get(), NL80211_BSS_INFORMATION_ELEMENTS, static_cast<int>(f.elements.size()),
            f.elements.constData());
    // Closing the nest writes its final length into the header; until then the attributes put
    // after nla_nest_start aren't counted as its content.
    nla_nest_end(message.get(), bss);
    return message;
}

} // namespace

TEST(Nl80211ScanTest, ScanEntryCarriesWhatOnlyTheKernelKnows) {
    // The temporary message lives until the end of this statement and is freed afterwards. All
    // checks below read the parsed struct, so it has to own its bytes rather than point into the
    // message.
    const auto bss = ParseScanMessage(ScanMessage({}).get());
    ASSERT_TRUE(bss.has_value());
    EXPECT_EQ(bss->frequencyMhz, 5180);
    ASSERT_TRUE(bss->signalDbm.has_value());
    EXPECT_DOUBLE_EQ(*bss->signalDbm, -67.0);

    const WiFiAvailableNetwork network = ToAvailableNetwork(*bss);
    EXPECT_EQ(network.Ssid, QStringLiteral("Livebox-2250"));
    EXPECT_EQ(network.Bssid, QStringLiteral("46:1b:86:0b:ef:06"));
    EXPECT_DOUBLE_EQ(network.NetworkRssiInDecibelMilliwatts, -67.0);
    EXPECT_EQ(network.SignalBars, SignalBarsFromDbm(-67.0));
    EXPECT_EQ(network.ChannelCenterFrequencyInKilohertz, 5180000);
    EXPECT_EQ(network.ChannelWidthInMegahertz, 80);
    EXPECT_EQ(network.BeaconInterval, TimeSpan{102400}); // 100 TU of 1024 µs
    // The TSF is a count of microseconds and becomes the uptime with the same number, unscaled.
    EXPECT_EQ(network.Uptime, TimeSpan{212106552475LL});
    EXPECT_EQ(network.PhyKind, WiFiPhyKind::Vht);
    EXPECT_EQ(network.NetworkKind, WiFiNetworkKind::Infrastructure);
    EXPECT_FALSE(network.IsWiFiDirect);
    ASSERT_TRUE(network.SecuritySettings.has_value());
    EXPECT_EQ(network.SecuritySettings->NetworkAuthenticationType,
              NetworkAuthenticationType::RsnaPsk);
    EXPECT_EQ(network.SecuritySettings->NetworkEncryptionType, NetworkEncryptionType::Ccmp);
}

// Kilohertz are held in an int, so the cap has to be applied in MHz, before the multiplication by
// 1000. A real frequency such as 5180 passes unchanged.
TEST(Nl80211ScanTest, AFrequencyFarAboveEveryBandIsCappedBeforeItBecomesKilohertz) {
    struct Case {
        std::uint32_t reported;
        int expectedMhz;
    };
    const Case cases[] = {
        {std::numeric_limits<std::uint32_t>::max(), 1000000},
        {static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()), 1000000},
        {2147484, 1000000}, // the first whose kHz would not fit an int
        {1000000, 1000000},
        {5180, 5180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        BssFields fields;
        fields.frequency = c.reported;
        const auto bss = ParseScanMessage(ScanMessage(fields).get());
        ASSERT_TRUE(bss.has_value());
        EXPECT_EQ(bss->frequencyMhz, c.expectedMhz);
        EXPECT_EQ(ToAvailableNetwork(*bss).ChannelCenterFrequencyInKilohertz, c.expectedMhz * 1000);
    }
}

TEST(Nl80211ScanTest, MalformedAttributesHaveFallbacks) {
    // Five bytes instead of six: without a full address the entry has no identity, so the whole
    // message is refused.
    BssFields shortBssid;
    shortBssid.bssid = {0x46, 0x1b, 0x86, 0x0b, 0xef};
    EXPECT_FALSE(ParseScanMessage(ScanMessage(shortBssid).get()).has_value());

    // A message of the right command that lacks the BSS nest gives no entry, and neither does a
    // null message.
    Message withoutBss = NewMessage(NL80211_CMD_NEW_SCAN_RESULTS);
    nla_put_u32(withoutBss.get(), NL80211_ATTR_IFINDEX, 3);
    EXPECT_FALSE(ParseScanMessage(withoutBss.get()).has_value());
    EXPECT_FALSE(ParseScanMessage(nullptr).has_value());

    // An attribute too short for its type refuses the entry before anything of it is read,
    // and so does a BSSID longer than six bytes.
    BssFields shortFrequency;
    shortFrequency.shortFrequency = true;
    EXPECT_FALSE(ParseScanMessage(ScanMessage(shortFrequency).get()).has_value());
    BssFields longBssid;
    longBssid.bssid = {0x46, 0x1b, 0x86, 0x0b, 0xef, 0x06, 0x07};
    EXPECT_FALSE(ParseScanMessage(ScanMessage(longBssid).get()).has_value());

    // A driver that reports only a quality: dBm on the percentage scale.
    BssFields qualityOnly;
    // With the mBm value removed, the quality is the only signal information left, so the
    // conversion has to derive the strength from it: 50 gives -70.0 dBm.
    qualityOnly.mbm.reset();
    qualityOnly.unspec = 50;
    const auto quality = ParseScanMessage(ScanMessage(qualityOnly).get());
    ASSERT_TRUE(quality.has_value());
    EXPECT_DOUBLE_EQ(ToAvailableNetwork(*quality).NetworkRssiInDecibelMilliwatts, -70.0);

    // Elements that end inside an element still give an entry.
    BssFields cut;
    // The first 40 bytes still hold the whole SSID element, so the name survives although later
    // elements are lost.
    cut.elements = cut.elements.left(40);
    const auto cutBss = ParseScanMessage(ScanMessage(cut).get());
    ASSERT_TRUE(cutBss.has_value());
    EXPECT_EQ(ToAvailableNetwork(*cutBss).Ssid, QStringLiteral("Livebox-2250"));
}

// The limit is 10000 ms inclusive: an entry at 10000 stays and one at 10001 goes. The associated
// entry stays at 30000 ms, because its status outweighs its age.
TEST(Nl80211ScanTest, StaleEntriesAreDroppedButNotTheAssociatedOne) {
    BssFields fresh;
    BssFields stale;
    stale.bssid = {0x02, 0, 0, 0, 0, 1};
    stale.seenMsAgo = 10001;
    BssFields staleAssociated;
    staleAssociated.bssid = {0x02, 0, 0, 0, 0, 2};
    staleAssociated.seenMsAgo = 30000;
    staleAssociated.status = NL80211_BSS_STATUS_ASSOCIATED;
    BssFields atTheBound;
    atTheBound.bssid = {0x02, 0, 0, 0, 0, 3};
    atTheBound.seenMsAgo = 10000;

    std::vector<Nl80211Bss> list;
    for (const BssFields* f : {&fresh, &stale, &staleAssociated, &atTheBound}) {
        // The result is dereferenced unchecked, which holds because these four entries differ from
        // the valid default only in address, age and status.
        list.push_back(*ParseScanMessage(ScanMessage(*f).get()));
    }
    const auto kept = DropStale(list);
    // The survivors keep their input order, so the indexes below stand for the first, third and
    // fourth entry.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(FormatMac(kept[0].bssid), QStringLiteral("46:1b:86:0b:ef:06"));
    EXPECT_EQ(FormatMac(kept[1].bssid), QStringLiteral("02:00:00:00:00:02"));
    EXPECT_TRUE(kept[1].associated);
    EXPECT_EQ(FormatMac(kept[2].bssid), QStringLiteral("02:00:00:00:00:03"));
}

TEST(Nl80211ScanTest, StationRatesAndInterfaces) {
    Message station = NewMessage(NL80211_CMD_NEW_STATION);
    nlattr* info = nla_nest_start(station.get(), NL80211_ATTR_STA_INFO);
    nlattr* rx = nla_nest_start(station.get(), NL80211_STA_INFO_RX_BITRATE);
    // Rates count in units of 100 kbit/s: 8667 becomes 866700000 bit/s. The receive side uses the
    // 32-bit attribute and the transmit side only the older 16-bit one, where 1440 becomes
    // 144000000, so both forms are covered.
    nla_put_u32(station.get(), NL80211_RATE_INFO_BITRATE32, 8667);
    nla_nest_end(station.get(), rx);
    nlattr* tx = nla_nest_start(station.get(), NL80211_STA_INFO_TX_BITRATE);
    nla_put_u16(station.get(), NL80211_RATE_INFO_BITRATE, 1440);
    // Nests close from the inside out: each rate before the next one opens, and the station info
    // last. Another order would record wrong lengths.
    nla_nest_end(station.get(), tx);
    nla_nest_end(station.get(), info);
    const auto rates = ParseStationMessage(station.get());
    ASSERT_TRUE(rates.has_value());
    EXPECT_EQ(rates->rxBitsPerSecond, 866700000u);
    EXPECT_EQ(rates->txBitsPerSecond, 144000000u);

    Message interface = NewMessage(NL80211_CMD_NEW_INTERFACE);
    nla_put_u32(interface.get(), NL80211_ATTR_IFINDEX, 3);
    nla_put_string(interface.get(), NL80211_ATTR_IFNAME, "wlp2s0");
    nla_put_u32(interface.get(), NL80211_ATTR_WIPHY, 0);
    nla_put_u32(interface.get(), NL80211_ATTR_IFTYPE, NL80211_IFTYPE_STATION);
    const std::uint8_t mac[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    nla_put(interface.get(), NL80211_ATTR_MAC, 6, mac);
    const auto parsed = ParseInterfaceMessage(interface.get());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->ifindex, 3);
    EXPECT_EQ(parsed->name, QStringLiteral("wlp2s0"));
    EXPECT_EQ(parsed->type, static_cast<std::uint32_t>(NL80211_IFTYPE_STATION));
    ASSERT_TRUE(parsed->mac.has_value());
    EXPECT_EQ(FormatMac(*parsed->mac), QStringLiteral("11:22:33:44:55:66"));

    // A wireless device without a network interface (a P2P device) is no adapter.
    Message p2pDevice = NewMessage(NL80211_CMD_NEW_INTERFACE);
    // Neither an interface index nor a name is put in, and that absence is what makes the parser
    // return nothing.
    nla_put_u32(p2pDevice.get(), NL80211_ATTR_WIPHY, 0);
    nla_put_u32(p2pDevice.get(), NL80211_ATTR_IFTYPE, NL80211_IFTYPE_P2P_DEVICE);
    EXPECT_FALSE(ParseInterfaceMessage(p2pDevice.get()).has_value());
}

TEST(Nl80211ScanTest, MacAddressText) {
    EXPECT_EQ(ParseMac(QStringLiteral("AC:22:05:db:4d:5B")),
              (MacAddress{0xac, 0x22, 0x05, 0xdb, 0x4d, 0x5b}));
    // The rejected forms are empty, one byte short, one byte long, not hexadecimal, a single digit
    // in the last group, and a sign. The sign matters because common number parsers would accept
    // "+c" as a value.
    for (const char* bad : {"", "ac:22:05:db:4d", "ac:22:05:db:4d:5b:00", "ac:22:05:db:4d:zz",
                            "ac:22:05:db:4d:5", "+c:22:05:db:4d:5b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseMac(QString::fromLatin1(bad)).has_value());
    }
}

// What the kernel's view hands the app (primary channel, width, secondary side) places every
// captured access point on the block its own elements announce as its centre: the app's
// channel plan and the elements agree, also where the primary is not a block's lowest channel
// (FreeOWE on 44) and for 40 MHz on 2.4 GHz.
TEST(Nl80211ScanTest, CapturedAccessPointsOccupyTheBlockTheyAnnounce) {
    QFile file(QStringLiteral(TOLVANE_REALDATA_DIR "/ie-samples.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Connectivity::WiFi::ChannelTable table;
    // Counts samples wider than 20 MHz, so the test can tell that the bonded cases were really
    // reached.
    int bonded = 0;
    for (const QJsonValue value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject sample = value.toObject();
        const QJsonObject expect = sample.value(QStringLiteral("expect")).toObject();
        const QString band = expect.value(QStringLiteral("band_ghz")).toString();
        const int channel = expect.value(QStringLiteral("primary_channel")).toInt();
        // toInt gives 0 when the sample names no primary channel, so such samples are skipped, as
        // are bands the frequency formula below doesn't cover.
        if (channel == 0 || (band != QLatin1String("2.4") && band != QLatin1String("5"))) {
            continue;
        }
        SCOPED_TRACE(expect.value(QStringLiteral("ssid")).toString().toStdString());
        Nl80211Bss bss;
        bss.capability = 0x0011;
        // Gives the primary channel's centre in MHz: channel 6 on 2.4 GHz is 2407 + 30 = 2437,
        // channel 44 on 5 GHz is 5000 + 220 = 5220.
        bss.frequencyMhz = band == QLatin1String("2.4") ? 2407 + 5 * channel : 5000 + 5 * channel;
        bss.informationElements =
            QByteArray::fromHex(sample.value(QStringLiteral("hex")).toString().toLatin1());
        // This reads the block centre straight from the elements and serves as the reference; the
        // channel table below has to reach the same centre from the converted network alone.
        const ie::BssDescription description = ie::DescribeBss(
            bss.capability, bss.frequencyMhz,
            ie::Bytes(reinterpret_cast<const std::uint8_t*>(bss.informationElements.constData()),
                      static_cast<std::size_t>(bss.informationElements.size())));

        const WiFiAvailableNetwork network = ToAvailableNetwork(bss);
        EXPECT_EQ(network.ChannelWidthInMegahertz,
                  expect.value(QStringLiteral("channel_width_mhz")).toInt());
        const Connectivity::WiFi::ChannelBlock block =
            table.GetChannelBlock(network.ChannelCenterFrequencyInKilohertz / 1000,
                                  network.ChannelWidthInMegahertz, network.SecondaryChannelOffset);
        EXPECT_TRUE(block.widthReported);
        EXPECT_EQ(block.centreMhz, description.centerFrequencyMhz);
        // The table's bandwidth is 2 MHz more than the reported width, so an 80 MHz network gives
        // 82.
        EXPECT_EQ(block.channelBandwidth, network.ChannelWidthInMegahertz + 2);
        bonded += network.ChannelWidthInMegahertz > 20 ? 1 : 0;
    }
    // Without this bound the test would also pass if the file held no usable samples or every one
    // were skipped.
    EXPECT_GE(bonded, 6) << "the captured bonded channels went missing";
}

// A width of 0 means unknown. The conversion must not assume 20 MHz when no elements were
// received, and it claims no secondary side either.
TEST(Nl80211ScanTest, NoElementsTellNoWidth) {
    Nl80211Bss bss;
    bss.frequencyMhz = 5180;
    const WiFiAvailableNetwork network = ToAvailableNetwork(bss);
    EXPECT_EQ(network.ChannelWidthInMegahertz, 0);
    EXPECT_EQ(network.SecondaryChannelOffset, 0);
}
