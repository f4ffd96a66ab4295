/*
 * Checks that 802.11 information elements decode into the right name, security, radio standard,
 * channel width and network kind. Small builders write single elements, Join puts them into one
 * block, and Span lends that block to the parser without copying it, so the vector must outlive
 * whatever still points into it. DescribeBss reads a whole block, and TranslateSecurity turns its
 * security facts into an authentication and encryption pair. Hand-written blocks cover the rules
 * and the malformed cases; captured samples from a JSON fixture then go through the same
 * functions.
 */
#include "platform/linux/InformationElements.h"
#include "platform/linux/SecurityTranslator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using namespace platform;
using platform::ie::Bytes;

namespace {

using ByteVector = std::vector<std::uint8_t>;

// Puts the id and a one-byte length before the body. Bodies must stay at or below 255 bytes, or
// the length wraps and no longer matches. Element(id, {0x01, 0x05}) gives id, 2, 1, 5.
ByteVector Element(std::uint8_t id, const ByteVector& body) {
    ByteVector out{id, static_cast<std::uint8_t>(body.size())};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Keeps the order of the parts, which matters where a case puts one element ahead of another, such
// as WPA before RSN.
ByteVector Join(std::initializer_list<ByteVector> parts) {
    ByteVector out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

ByteVector Ssid(const char* text) {
    // The length leaves out the terminating NUL, since an SSID element carries only the name's own
    // bytes: "net" gives a body of 3.
    return Element(ie::id::kSsid, ByteVector(text, text + std::char_traits<char>::length(text)));
}

// RSN body: version 1, group cipher, pairwise list, AKM list, capabilities (IEEE layout).
ByteVector Rsn(std::uint8_t group, const ByteVector& pairwise, const ByteVector& akms,
               std::uint16_t capabilities = 0) {
    // The version is two bytes, low byte first, followed by the group suite: the three-byte OUI
    // 00-0F-AC and the cipher's type.
    ByteVector body{0x01, 0x00, 0x00, 0x0F, 0xAC, group};
    // Suite counts are two bytes, low byte first. The high byte is fixed at zero, so a list may
    // hold at most 255 suites, far more than fits in one element.
    body.push_back(static_cast<std::uint8_t>(pairwise.size()));
    body.push_back(0x00);
    for (const auto suite : pairwise) {
        body.insert(body.end(), {0x00, 0x0F, 0xAC, suite});
    }
    body.push_back(static_cast<std::uint8_t>(akms.size()));
    body.push_back(0x00);
    for (const auto akm : akms) {
        body.insert(body.end(), {0x00, 0x0F, 0xAC, akm});
    }
    // Low byte first again: 0x00C0 is written as C0 00. Rsn(4, {4}, {2}) thus has a body of 20
    // bytes: 2 for the version, 4 for the group, 6 for each of the two lists and 2 here.
    body.push_back(static_cast<std::uint8_t>(capabilities & 0xFF));
    body.push_back(static_cast<std::uint8_t>(capabilities >> 8));
    return Element(ie::id::kRsn, body);
}

// WPA vendor element (OUI 00-50-F2, type 1) with one pairwise cipher and one AKM.
ByteVector Wpa(std::uint8_t group, std::uint8_t pairwise, std::uint8_t akm) {
    // After the OUI and type come the version, the group suite, a count of one with the pairwise
    // suite, and a count of one with the AKM suite. The body ends there, at 22 bytes, without a
    // capability field.
    return Element(ie::id::kVendor,
                   {0x00, 0x50, 0xF2, 0x01, 0x01,     0x00, 0x00, 0x50, 0xF2, group, 0x01,
                    0x00, 0x00, 0x50, 0xF2, pairwise, 0x01, 0x00, 0x00, 0x50, 0xF2,  akm});
}

// The low two bits of info give the secondary channel, 1 for above and 3 for below, and 0x04
// allows more than 20 MHz. So 0x05 is 40 MHz upwards, 0x07 is 40 MHz downwards, and 0x01 names a
// secondary channel but stays at 20. The other bytes are zero and only fill the layout to its 22
// bytes.
ByteVector HtOperation(std::uint8_t primary, std::uint8_t info) {
    ByteVector body(22, 0);
    body[0] = primary;
    body[1] = info;
    return Element(ie::id::kHtOperation, body);
}

// An all-zero body of the full 26 bytes: the cases need the element to be present, not to announce
// anything in particular.
ByteVector HtCapabilities() {
    return Element(ie::id::kHtCapabilities, ByteVector(26, 0));
}

// The segments are channel numbers, not frequencies. The two trailing zero bytes complete the
// five-byte layout; without them the parser would have too little to read.
ByteVector VhtOperation(std::uint8_t width, std::uint8_t seg0, std::uint8_t seg1) {
    return Element(ie::id::kVhtOperation, {width, seg0, seg1, 0x00, 0x00});
}

// Extension elements share one id and carry their real one as the first byte of the body, so that
// byte counts towards the length.
ByteVector HeCapabilities() {
    ByteVector body(22, 0);
    body[0] = ie::ext::kHeCapabilities;
    return Element(ie::id::kExtension, body);
}

// A view only. Passing a temporary works inside one expression, because the temporary lives until
// that expression ends; a result that keeps views needs a named vector.
Bytes Span(const ByteVector& bytes) {
    return Bytes(bytes.data(), bytes.size());
}

ByteVector FromHex(const QString& hex) {
    const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
    return ByteVector(raw.begin(), raw.end());
}

constexpr std::uint16_t kEss = ie::kCapabilityEss;
// The privacy bit says that traffic is encrypted but not how. With neither a WPA nor an RSN
// element beside it, it means WEP.
constexpr std::uint16_t kEssPrivacy = ie::kCapabilityEss | ie::kCapabilityPrivacy;

// Takes the full path from raw bytes to settings. The frequency is fixed because the security
// cases vary only the capability field and the elements.
NetworkSecuritySettings SecurityOf(std::uint16_t capability, const ByteVector& elements) {
    return TranslateSecurity(SecurityFactsOf(ie::DescribeBss(capability, 2437, Span(elements))));
}

} // namespace

// ---- security, from elements written after the standard's layouts --------------------------

struct SecurityCase {
    const char* name;
    // The capability field and the element block are the input; the two fields after them are the
    // expected result.
    std::uint16_t capability;
    ByteVector elements;
    NetworkAuthenticationType auth;
    NetworkEncryptionType enc;
};

// The AKM list decides the authentication and the pairwise list the encryption. Where several are
// offered, one is reported: AKMs {2, 8} read as WPA2-PSK, and pairwise {2, 4} reads as CCMP even
// though the group cipher is TKIP.
TEST(InformationElementsTest, SecurityFromElements) {
    using A = NetworkAuthenticationType;
    using E = NetworkEncryptionType;
    // A damaged element must give Unknown for both values and must not fall back to open or WEP.
    // In the overrunning case the pairwise count of 3 needs 12 bytes and only 4 follow. An AKM of
    // another OUI is different: the layout is sound, so the cipher is still known and only the
    // authentication is Unknown.
    const std::vector<SecurityCase> cases = {
        {"open", kEss, Ssid("cafe"), A::Open80211, E::None},
        {"WEP: privacy bit only", kEssPrivacy, Ssid("old"), A::Open80211, E::Wep},
        {"WPA-PSK/TKIP", kEssPrivacy, Join({Ssid("w"), Wpa(2, 2, 2)}), A::WpaPsk, E::Tkip},
        {"WPA-Enterprise", kEssPrivacy, Join({Ssid("w"), Wpa(4, 4, 1)}), A::Wpa, E::Ccmp},
        {"WPA2-PSK/CCMP", kEssPrivacy, Rsn(4, {4}, {2}), A::RsnaPsk, E::Ccmp},
        {"WPA2-PSK with TKIP allowed", kEssPrivacy, Rsn(2, {2, 4}, {2}), A::RsnaPsk, E::Ccmp},
        {"WPA2-PSK/TKIP only", kEssPrivacy, Rsn(2, {2}, {2}), A::RsnaPsk, E::Tkip},
        {"WPA2-Enterprise", kEssPrivacy, Rsn(4, {4}, {1}), A::Rsna, E::Ccmp},
        {"WPA3-SAE", kEssPrivacy, Rsn(4, {4}, {8}, 0x00C0), A::Wpa3Sae, E::Ccmp},
        {"WPA2/WPA3 transition", kEssPrivacy, Rsn(4, {4}, {2, 8}, 0x0080), A::RsnaPsk, E::Ccmp},
        {"OWE", kEssPrivacy, Rsn(4, {4}, {18}, 0x00C0), A::Owe, E::Ccmp},
        {"WPA3 Suite B 192", kEssPrivacy, Rsn(9, {9}, {12}), A::Wpa3, E::Gcmp256},
        {"WPA and RSN: RSN wins", kEssPrivacy, Join({Wpa(2, 2, 2), Rsn(2, {4}, {2})}), A::RsnaPsk,
         E::Ccmp},
        {"RSN of another OUI's AKM", kEssPrivacy,
         Element(ie::id::kRsn, {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x01, 0x00, 0x00, 0x0F, 0xAC,
                                0x04, 0x01, 0x00, 0x00, 0x10, 0x18, 0x01}),
         A::Unknown, E::Ccmp},
        // Fields left out at the end take the standard's defaults: CCMP and 802.1X.
        {"RSN with the version only", kEssPrivacy, Element(ie::id::kRsn, {0x01, 0x00}), A::Rsna,
         E::Ccmp},
        {"RSN of version 2", kEssPrivacy, Element(ie::id::kRsn, {0x02, 0x00}), A::Unknown,
         E::Unknown},
        {"RSN whose pairwise count runs past the element", kEssPrivacy,
         Element(ie::id::kRsn,
                 {0x01, 0x00, 0x00, 0x0F, 0xAC, 0x04, 0x03, 0x00, 0x00, 0x0F, 0xAC, 0x04}),
         A::Unknown, E::Unknown},
        {"RSN cut inside the group cipher", kEssPrivacy,
         Element(ie::id::kRsn, {0x01, 0x00, 0x00, 0x0F}), A::Unknown, E::Unknown},
        {"WPA element without its version", kEssPrivacy,
         Element(ie::id::kVendor, {0x00, 0x50, 0xF2, 0x01}), A::Unknown, E::Unknown},
    };
    for (const SecurityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkSecuritySettings security = SecurityOf(c.capability, c.elements);
        EXPECT_EQ(security.NetworkAuthenticationType, c.auth);
        EXPECT_EQ(security.NetworkEncryptionType, c.enc);
    }
}

// The connection profile takes its security from NetworkManager's flags when the access point
// is not in the scan; the same network must then read the same.
TEST(InformationElementsTest, NetworkManagerFlagsTranslateLikeTheElements) {
    struct FlagCase {
        const char* name;
        // The access point's general flags, then one mask each for WPA and RSN. A mask adds up
        // pairwise ciphers, group ciphers and key management: 0x188 is PSK (0x100), group CCMP
        // (0x80) and pairwise CCMP (0x08).
        std::uint32_t flags, wpa, rsn;
        std::uint16_t capability;
        ByteVector elements;
    };
    // Each row describes one network twice, as flags and as elements. The transition row's 0x588
    // is the PSK row's 0x188 plus 0x400 for SAE, matching the AKMs {2, 8}. WEP is again the
    // privacy flag with both masks empty.
    const std::vector<FlagCase> cases = {
        {"open", 0x0, 0x0, 0x0, kEss, Ssid("o")},
        {"WEP", 0x1, 0x0, 0x0, kEssPrivacy, Ssid("w")},
        {"WPA-PSK/TKIP", 0x1, 0x144, 0x0, kEssPrivacy, Wpa(2, 2, 2)},
        {"WPA2-PSK", 0x1, 0x0, 0x188, kEssPrivacy, Rsn(4, {4}, {2})},
        {"WPA2-Enterprise", 0x1, 0x0, 0x288, kEssPrivacy, Rsn(4, {4}, {1})},
        {"WPA3-SAE", 0x1, 0x0, 0x488, kEssPrivacy, Rsn(4, {4}, {8})},
        {"transition", 0x1, 0x0, 0x588, kEssPrivacy, Rsn(4, {4}, {2, 8})},
        {"OWE", 0x1, 0x0, 0x888, kEssPrivacy, Rsn(4, {4}, {18})},
        // An open access point that only names its OWE twin is open.
        {"OWE transition, open side", 0x0, 0x0, 0x1000, kEss, Ssid("o")},
        {"mixed WPA/WPA2", 0x1, 0x14C, 0x14C, kEssPrivacy,
         Join({Wpa(2, 2, 2), Rsn(2, {2, 4}, {2})})},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkSecuritySettings fromFlags =
            TranslateSecurity(SecurityFactsFromNetworkManager(c.flags, c.wpa, c.rsn));
        const NetworkSecuritySettings fromElements = SecurityOf(c.capability, c.elements);
        // The two paths are compared with each other, not with fixed values; those are pinned in
        // SecurityFromElements. A new rule in the translator should therefore get a row in both
        // tests.
        EXPECT_EQ(fromFlags.NetworkAuthenticationType, fromElements.NetworkAuthenticationType);
        EXPECT_EQ(fromFlags.NetworkEncryptionType, fromElements.NetworkEncryptionType);
    }
}

// ---- radio standard, width and kind -----------------------------------------------------------

struct ChannelCase {
    const char* name;
    int frequencyMhz;
    ByteVector elements;
    WiFiPhyKind phy;
    int widthMhz;
    // The middle of the whole channel, which differs from the primary frequency once the channel
    // is wider than 20 MHz.
    int centerMhz;
};

TEST(InformationElementsTest, PhyKindAndChannelWidth) {
    // Rates count in units of 500 kbit/s, and the top bit marks a rate as basic. 0x8C without that
    // bit is 12, or 6 Mbit/s, which is an OFDM rate.
    const ByteVector ofdmRates = Element(ie::id::kSupportedRates, {0x8C, 0x12, 0x98, 0x24});
    // These are 1, 2, 5.5 and 11 Mbit/s. The last two make the network Hrdsss; the list after this
    // one stops at 2 Mbit/s and stays Dsss.
    const ByteVector cckRates = Element(ie::id::kSupportedRates, {0x82, 0x84, 0x8B, 0x96});
    const ByteVector dsssRates = Element(ie::id::kSupportedRates, {0x82, 0x84});
    // In the 5 GHz band a channel's centre is 5000 + 5 × its number, so segment 42 is 5210 and 50
    // is 5250. Segments 42 and 50 together lie 8 channels apart, which makes one 160 MHz channel
    // centred on the second. A 40 MHz channel's centre lies 10 MHz from the primary: 2412 goes up
    // to 2422, 2437 down to 2427. The newest standard present decides the kind, so HE wins over
    // HT.
    const std::vector<ChannelCase> cases = {
        {"802.11b", 2412, cckRates, WiFiPhyKind::Hrdsss, 20, 2412},
        {"802.11 DSSS", 2412, dsssRates, WiFiPhyKind::Dsss, 20, 2412},
        {"802.11g by its rates", 2437, Join({cckRates, ofdmRates}), WiFiPhyKind::Erp, 20, 2437},
        {"802.11g by ERP", 2437, Join({cckRates, Element(ie::id::kErp, {0x00})}), WiFiPhyKind::Erp,
         20, 2437},
        {"802.11a", 5180, ofdmRates, WiFiPhyKind::Ofdm, 20, 5180},
        {"HT20", 2412, Join({HtCapabilities(), HtOperation(1, 0x00)}), WiFiPhyKind::HT, 20, 2412},
        {"HT40 above", 2412, Join({HtCapabilities(), HtOperation(1, 0x05)}), WiFiPhyKind::HT, 40,
         2422},
        {"HT40 below", 2437, Join({HtCapabilities(), HtOperation(6, 0x07)}), WiFiPhyKind::HT, 40,
         2427},
        // A secondary channel the access point does not use for its own traffic: still 20.
        {"HT with an offset but 20 MHz width", 2412, Join({HtCapabilities(), HtOperation(1, 0x01)}),
         WiFiPhyKind::HT, 20, 2412},
        {"VHT80", 5180,
         Join({HtOperation(36, 0x05), Element(ie::id::kVhtCapabilities, ByteVector(12, 0)),
               VhtOperation(1, 42, 0)}),
         WiFiPhyKind::Vht, 80, 5210},
        {"VHT160 in two segments", 5180, Join({HtOperation(36, 0x05), VhtOperation(1, 42, 50)}),
         WiFiPhyKind::Vht, 160, 5250},
        {"VHT160 the old way", 5180, Join({HtOperation(36, 0x05), VhtOperation(2, 50, 0)}),
         WiFiPhyKind::Vht, 160, 5250},
        {"VHT 20/40 leaves HT's width", 5180, Join({HtOperation(36, 0x05), VhtOperation(0, 0, 0)}),
         WiFiPhyKind::Vht, 40, 5190},
        {"HE on 2.4 GHz", 2412, Join({HtCapabilities(), HtOperation(1, 0x00), HeCapabilities()}),
         WiFiPhyKind::HE, 20, 2412},
        // 2.4 GHz has no 80 MHz channels whatever a vendor element claims.
        {"VHT element on 2.4 GHz", 2412, Join({HtOperation(1, 0x00), VhtOperation(1, 42, 0)}),
         WiFiPhyKind::Vht, 20, 2412},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ie::BssDescription bss = ie::DescribeBss(kEss, c.frequencyMhz, Span(c.elements));
        EXPECT_EQ(bss.phyKind, c.phy);
        EXPECT_EQ(bss.channelWidthMhz, c.widthMhz);
        EXPECT_EQ(bss.centerFrequencyMhz, c.centerMhz);
        // The primary frequency must stay as passed in, even where the centre moves: 5180 remains
        // 5180 under a 160 MHz channel centred on 5250.
        EXPECT_EQ(bss.primaryFrequencyMhz, c.frequencyMhz);
    }
}

TEST(InformationElementsTest, WiFiDirectAndNetworkKind) {
    // P2P element: WFA OUI 50-6F-9A, type 9, then a P2P capability attribute.
    const ByteVector p2p =
        Element(ie::id::kVendor, {0x50, 0x6F, 0x9A, 0x09, 0x02, 0x02, 0x00, 0x25, 0x00});
    // Same OUI, another type (the OWE transition element): not Wi-Fi Direct.
    const ByteVector oweTransition = Element(
        ie::id::kVendor, {0x50, 0x6F, 0x9A, 0x1C, 0x02, 0x00, 0x00, 0x00, 0xF1, 0x00, 0x00});
    const ByteVector direct = Join({Ssid("DIRECT-xy-Printer"), p2p});
    EXPECT_TRUE(ie::DescribeBss(kEssPrivacy, 2437, Span(direct)).isWiFiDirect);
    EXPECT_FALSE(ie::DescribeBss(kEss, 2437, Span(Join({Ssid("x"), oweTransition}))).isWiFiDirect);

    // The same elements are used three times, so the capability field alone decides the kind: ESS
    // gives Infrastructure, IBSS gives Adhoc, and neither bit gives Any.
    const ByteVector plain = Ssid("x");
    EXPECT_EQ(ie::DescribeBss(kEss, 2437, Span(plain)).networkKind,
              WiFiNetworkKind::Infrastructure);
    EXPECT_EQ(ie::DescribeBss(ie::kCapabilityIbss, 2437, Span(plain)).networkKind,
              WiFiNetworkKind::Adhoc);
    EXPECT_EQ(ie::DescribeBss(0, 2437, Span(plain)).networkKind, WiFiNetworkKind::Any);
}

// ---- SSIDs ----------------------------------------------------------------------------------

TEST(InformationElementsTest, SsidDecoding) {
    struct Case {
        const char* name;
        ByteVector body;
        QString expected;
    };
    // An empty body and one made only of NUL bytes are both ways to hide a name, and both must
    // come out as empty text. A byte that is not valid UTF-8 costs only itself: 0xFF becomes one
    // replacement character and "AB" survives.
    const std::vector<Case> cases = {
        {"plain", {'H', 'o', 'm', 'e'}, QStringLiteral("Home")},
        {"UTF-8", {0xC3, 0xA9, 0x74, 0xC3, 0xA9}, QStringLiteral("\u00E9t\u00E9")},
        {"hidden: empty", {}, QString()},
        {"hidden: NUL bytes", ByteVector(21, 0), QString()},
        {"invalid UTF-8 replaced", {0xFF, 'A', 'B'}, QStringLiteral("\uFFFDAB")},
        {"markup stays text", {'<', 'b', '>'}, QStringLiteral("<b>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name goes through a complete element and DescribeBss, so finding the element is
        // tested along with decoding it.
        const ByteVector elements = Element(ie::id::kSsid, c.body);
        const ie::BssDescription bss = ie::DescribeBss(kEss, 2412, Span(elements));
        EXPECT_EQ(bss.ssid, c.expected);
    }
    // 33 bytes is longer than any SSID may be: the element is not taken.
    const ByteVector tooLong = Element(ie::id::kSsid, ByteVector(33, 'a'));
    const ie::BssDescription bss = ie::DescribeBss(kEss, 2412, Span(tooLong));
    // A rejected name leaves the text and the raw bytes empty, so nothing of the overlong body
    // gets through, not even its first 32 bytes.
    EXPECT_TRUE(bss.ssid.isEmpty());
    EXPECT_TRUE(bss.ssidBytes.isEmpty());
    // ParseSsid takes the body alone, without id and length. The pair of calls fixes the limit on
    // both sides: 33 is refused, 32 accepted.
    EXPECT_FALSE(ie::ParseSsid(Span(ByteVector(33, 'a'))).has_value());
    EXPECT_TRUE(ie::ParseSsid(Span(ByteVector(32, 'a'))).has_value());
}

// ---- malformed blocks -----------------------------------------------------------------------

TEST(InformationElementsTest, TruncatedBlocksKeepTheWholeElementsBeforeTheBreak) {
    const ByteVector good = Join({Ssid("net"), Rsn(4, {4}, {2})});
    struct Case {
        const char* name;
        ByteVector block;
        // The number of complete elements expected before the break, and whether the block must be
        // reported as cut.
        std::size_t elements;
        bool truncated;
    };
    ByteVector lengthPastEnd = good;
    // The header promises 22 bytes and only two follow, so this element must be dropped as a whole
    // and not read in part.
    lengthPastEnd.insert(lengthPastEnd.end(), {ie::id::kHtOperation, 22, 0x01, 0x05});
    ByteVector lonelyId = good;
    lonelyId.push_back(ie::id::kVendor);
    // Truncated means that a header or body runs past the end. The empty extension element is
    // complete with its length of 0, so it is left out of the count without setting the flag, and
    // the SSID behind it is still found. In the cut first element the length says 8 and two bytes
    // remain, which leaves no elements at all.
    const std::vector<Case> cases = {
        {"whole", good, 2, false},
        {"last element claims more than is left", lengthPastEnd, 2, true},
        {"an id without its length byte", lonelyId, 2, true},
        {"first element cut", ByteVector{0x00, 0x08, 'a', 'b'}, 0, true},
        {"empty", ByteVector{}, 0, false},
        {"extension element without its id is skipped",
         Join({ByteVector{ie::id::kExtension, 0x00}, Ssid("n")}), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied into a buffer of exactly its size, so that a read past it would leave it.
        const std::vector<std::uint8_t> exact(c.block.begin(), c.block.end());
        const ie::ElementList list = ie::SplitElements(Span(exact));
        EXPECT_EQ(list.elements.size(), c.elements);
        EXPECT_EQ(list.truncated, c.truncated);
        // The bodies are views into the caller's buffer, not copies. Each must start and end
        // inside it, and the list is usable only as long as the buffer lives.
        for (const ie::Element& element : list.elements) {
            EXPECT_GE(element.body.data(), exact.data());
            EXPECT_LE(element.body.data() + element.body.size(), exact.data() + exact.size());
        }
    }
    // A cut block still gives what its whole elements say.
    const ie::BssDescription bss = ie::DescribeBss(kEssPrivacy, 2412, Span(lengthPastEnd));
    // The flag is a remark and not a failure: name and security from the whole elements are still
    // filled in beside it.
    EXPECT_TRUE(bss.elementsTruncated);
    EXPECT_EQ(bss.ssid, QStringLiteral("net"));
    EXPECT_EQ(TranslateSecurity(SecurityFactsOf(bss)).NetworkAuthenticationType,
              NetworkAuthenticationType::RsnaPsk);
}

// Each parser wants its full fixed layout and returns nothing for less. For HT the limit is tried
// on both sides, 21 and 22 bytes. The HE sample's six bytes are just its fixed part, so the
// announced 6 GHz fields would lie past the end.
TEST(InformationElementsTest, OperationElementsShorterThanTheirLayoutAreRejected) {
    EXPECT_FALSE(ie::ParseHtOperation(Span(ByteVector(21, 0))).has_value());
    EXPECT_TRUE(ie::ParseHtOperation(Span(ByteVector(22, 0))).has_value());
    EXPECT_FALSE(ie::ParseVhtOperation(Span(ByteVector{1, 42})).has_value());
    // HE operation announcing 6 GHz information that is not there.
    EXPECT_FALSE(
        ie::ParseHeOperation(Span(ByteVector{0x00, 0x00, 0x02, 0x00, 0x00, 0x00})).has_value());
    // A short HT element does not set a width.
    const ByteVector shortHt = Element(ie::id::kHtOperation, {0x01, 0x05});
    // In a full-length element the same info byte, 0x05, would mean 40 MHz. Here it must be
    // ignored, which leaves the default of 20.
    EXPECT_EQ(ie::DescribeBss(kEss, 2412, Span(shortHt)).channelWidthMhz, 20);
}

// ---- captured frames --------------------------------------------------------------------------

namespace {

QJsonArray RealSamples() {
    QFile file(QStringLiteral(TOLVANE_REALDATA_DIR "/ie-samples.json"));
    // A fatal assertion cannot be used in a function that returns a value. If the file is missing,
    // the failure is recorded and an empty array comes back, so callers must cope with having no
    // samples.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly))
        << "missing fixture " << file.fileName().toStdString();
    return QJsonDocument::fromJson(file.readAll()).array();
}

int PrimaryFrequency(const QJsonObject& expect) {
    const int channel = expect.value(QStringLiteral("primary_channel")).toInt();
    const QString band = expect.value(QStringLiteral("band_ghz")).toString();
    if (band == QLatin1String("2.4")) {
        return ie::ChannelToFrequencyMhz(ie::Band::Ghz2_4, channel);
    }
    if (band == QLatin1String("5")) {
        return ie::ChannelToFrequencyMhz(ie::Band::Ghz5, channel);
    }
    // Other or missing bands give 0, which stands for no known frequency and not for a channel.
    return 0;
}

} // namespace

TEST(InformationElementsTest, CapturedAccessPointsDecodeAsTheirExpectations) {
    const QJsonArray samples = RealSamples();
    // Fatal, because the loop below would otherwise check little or nothing.
    ASSERT_GE(samples.size(), 20);
    int checked = 0;
    for (const QJsonValue value : samples) {
        const QJsonObject sample = value.toObject();
        const QJsonObject expect = sample.value(QStringLiteral("expect")).toObject();
        const QString frame = expect.value(QStringLiteral("frame_type")).toString();
        // Only samples that hold an access point's whole element block are described here. Single
        // elements lack the name and the rest that the checks below expect; CapturedSingleElements
        // looks at those.
        if (frame != QLatin1String("beacon") && frame != QLatin1String("probe_response") &&
            !frame.startsWith(QLatin1String("iwlist"))) {
            continue;
        }
        const QString ssid = expect.value(QStringLiteral("ssid")).toString();
        SCOPED_TRACE(ssid.toStdString());
        const ByteVector elements = FromHex(sample.value(QStringLiteral("hex")).toString());
        // An infrastructure network without encryption is assumed until the sample says otherwise.
        std::uint16_t capability = kEss;
        if (expect.contains(QStringLiteral("capability"))) {
            capability = static_cast<std::uint16_t>(
                expect.value(QStringLiteral("capability")).toString().toUInt(nullptr, 16));
        } else if (expect.value(QStringLiteral("privacy_from_iwlist_text")).toBool()) {
            // Without a recorded capability field, the sample's own note that encryption was on
            // supplies the privacy bit. Without it a WEP network would read as open.
            capability = kEssPrivacy;
        }
        const int frequency = PrimaryFrequency(expect);
        const ie::BssDescription bss = ie::DescribeBss(capability, frequency, Span(elements));

        EXPECT_EQ(bss.ssid, ssid);
        EXPECT_FALSE(bss.elementsTruncated);
        const QString phy = expect.value(QStringLiteral("phy")).toString();
        if (phy == QLatin1String("HE")) {
            EXPECT_EQ(bss.phyKind, WiFiPhyKind::HE);
        } else if (phy == QLatin1String("VHT")) {
            EXPECT_EQ(bss.phyKind, WiFiPhyKind::Vht);
        } else if (phy == QLatin1String("HT")) {
            EXPECT_EQ(bss.phyKind, WiFiPhyKind::HT);
        } else {
            // A sample labelled with no newer standard is expected to be Ofdm above 5000 MHz and
            // Erp below. A plain 802.11b capture would need a branch of its own here.
            EXPECT_EQ(bss.phyKind, frequency > 5000 ? WiFiPhyKind::Ofdm : WiFiPhyKind::Erp);
        }
        EXPECT_EQ(bss.channelWidthMhz, expect.value(QStringLiteral("channel_width_mhz")).toInt());

        const QJsonArray labels = expect.value(QStringLiteral("security")).toArray();
        // Samples without a security label are still checked for name, standard and width.
        if (!labels.isEmpty()) {
            const NetworkSecuritySettings security = TranslateSecurity(SecurityFactsOf(bss));
            const QString label = labels.first().toString();
            using A = NetworkAuthenticationType;
            // Only the first label counts, so a transition network must list first the one that
            // the translator reports, WPA2-PSK before WPA3-SAE. Every label not named here, "Open"
            // and "WEP" included, expects Open80211; a new kind of label therefore needs its own
            // line.
            const A expected = label == QLatin1String("WPA2-PSK")          ? A::RsnaPsk
                               : label == QLatin1String("WPA3-SAE")        ? A::Wpa3Sae
                               : label == QLatin1String("OWE")             ? A::Owe
                               : label == QLatin1String("WPA2-Enterprise") ? A::Rsna
                               : label == QLatin1String("WPA-PSK")         ? A::WpaPsk
                               : label == QLatin1String("WPA-Enterprise")  ? A::Wpa
                                                                           : A::Open80211;
            EXPECT_EQ(security.NetworkAuthenticationType, expected) << label.toStdString();
            // Open and WEP share the same authentication type, so the encryption is what tells
            // them apart.
            if (label == QLatin1String("Open")) {
                EXPECT_EQ(security.NetworkEncryptionType, NetworkEncryptionType::None);
            } else if (label == QLatin1String("WEP")) {
                EXPECT_EQ(security.NetworkEncryptionType, NetworkEncryptionType::Wep);
            } else {
                // The fixture's labels name no cipher, so it is enough that some cipher was
                // recognised.
                EXPECT_NE(security.NetworkEncryptionType, NetworkEncryptionType::None);
                EXPECT_NE(security.NetworkEncryptionType, NetworkEncryptionType::Unknown);
            }
        }
        ++checked;
    }
    // Counts the samples that passed the filter. The size check at the top includes skipped ones,
    // so it alone would not notice if most of the fixture were passed over.
    EXPECT_GE(checked, 20);
}

TEST(InformationElementsTest, CapturedSingleElements) {
    const QJsonArray samples = RealSamples();
    for (const QJsonValue value : samples) {
        const QJsonObject sample = value.toObject();
        const QJsonObject expect = sample.value(QStringLiteral("expect")).toObject();
        // Must stay alive for the whole round of the loop, since the list's bodies point into it.
        const ByteVector block = FromHex(sample.value(QStringLiteral("hex")).toString());
        const ie::ElementList list = ie::SplitElements(Span(block));
        // The fixture's keys pick the samples for each check; the others are only split and then
        // passed over.
        if (expect.contains(QStringLiteral("wpa")) &&
            expect.value(QStringLiteral("frame_type")).toString() == QLatin1String("single IE")) {
            // The WPA element without its trailing capability field.
            ASSERT_EQ(list.elements.size(), 1u);
            const auto wpa = ie::ParseWpa(list.elements[0].body);
            ASSERT_TRUE(wpa.has_value());
            EXPECT_EQ(wpa->group, ie::CipherSuite::Tkip);
            EXPECT_EQ(wpa->akms, std::vector<ie::AkmSuite>{ie::AkmSuite::Psk});
        }
        if (expect.contains(QStringLiteral("he_operation")) &&
            expect.value(QStringLiteral("band_ghz")).toString() == QLatin1String("6")) {
            // Points into the list and is null when the element is absent, hence the fatal check
            // before it is used.
            const ie::Element* he = ie::FindExtension(list, ie::ext::kHeOperation);
            ASSERT_NE(he, nullptr);
            const auto operation = ie::ParseHeOperation(he->body);
            // Both the operation and its optional 6 GHz part must exist before the lines below
            // dereference them.
            ASSERT_TRUE(operation && operation->sixGhz);
            // These are the raw fields of one capture: channel numbers and a width code, not MHz.
            // Another 6 GHz sample with other values would need its expectations read from the
            // fixture.
            EXPECT_EQ(operation->sixGhz->primaryChannel, 5);
            EXPECT_EQ(operation->sixGhz->channelWidth, 2);
            EXPECT_EQ(operation->sixGhz->centerSegment0, 37);
            // The optional VHT part comes before the 6 GHz part in the element, so taking it as
            // present would shift every field checked above.
            EXPECT_FALSE(operation->vhtInfo.has_value());
        }
    }
}
