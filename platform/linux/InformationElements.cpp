/*
 * Decodes the raw 802.11 information elements of an access point into one BssDescription.
 * DescribeBss drives the work: SplitElements cuts the block into elements, the Find functions pick
 * some of them, and the Parse functions decode their bodies, giving none for a body that is too
 * short or malformed. Frequency and band are settled first, since the PHY kind and the channel
 * width depend on them. Element bodies are views into the caller's block, so that block must
 * outlive the list. Lengths come from the radio and are checked before the bytes behind them are
 * read.
 */
#include "platform/linux/InformationElements.h"

#include <algorithm>
#include <cstdlib>

namespace platform::ie {

namespace {

// ParseRsn expects kIeeeOui in its suite selectors, ParseWpa kMicrosoftOui; a selector with
// another OUI is read as Unknown.
constexpr std::array<std::uint8_t, 3> kIeeeOui{0x00, 0x0F, 0xAC};
constexpr std::array<std::uint8_t, 3> kMicrosoftOui{0x00, 0x50, 0xF2};
constexpr std::array<std::uint8_t, 3> kWfaOui{0x50, 0x6F, 0x9A};
constexpr std::uint8_t kWpaVendorType = 1;
constexpr std::uint8_t kP2pVendorType = 9;

// Minimum lengths: a longer body is accepted and its extra bytes are ignored.
constexpr std::size_t kHtOperationLength = 22;
constexpr std::size_t kVhtOperationLength = 3;

// A cursor over a span that refuses to read past its end.
class Reader {
public:
    explicit Reader(Bytes bytes) : bytes_(bytes) {}

    // Cannot wrap below zero, because position_ advances only after a check that enough bytes
    // remain.
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }

    std::optional<std::uint8_t> U8() {
        if (Remaining() < 1) {
            return std::nullopt;
        }
        return bytes_[position_++];
    }
    // Low byte first: the bytes 34 12 give 0x1234. With a single byte left it returns none and
    // consumes nothing.
    std::optional<std::uint16_t> U16Le() {
        if (Remaining() < 2) {
            return std::nullopt;
        }
        const auto value =
            static_cast<std::uint16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
        position_ += 2;
        return value;
    }
    // Returns a view, not a copy; a failed Take leaves the position where it was.
    std::optional<Bytes> Take(std::size_t count) {
        if (Remaining() < count) {
            return std::nullopt;
        }
        const Bytes part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }

private:
    Bytes bytes_;
    std::size_t position_ = 0;
};

// Compares only the first three bytes, so it accepts a four-byte selector as well as a whole
// vendor element.
bool HasOui(Bytes suite, const std::array<std::uint8_t, 3>& oui) {
    return suite.size() >= 3 && std::equal(oui.begin(), oui.end(), suite.begin());
}

// Casts only the listed numbers. Others, such as 3 or 11, become Unknown, so no CipherSuite is
// made from an unlisted byte.
CipherSuite CipherFromNumber(std::uint8_t number) {
    switch (number) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return static_cast<CipherSuite>(number);
    default:
        return CipherSuite::Unknown;
    }
}

// Works like CipherFromNumber; the gaps in the list, such as 7 and 10, become Unknown.
AkmSuite AkmFromNumber(std::uint8_t number) {
    switch (number) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 18:
    case 20:
    case 24:
    case 25:
        return static_cast<AkmSuite>(number);
    default:
        return AkmSuite::Unknown;
    }
}

// A suite selector (OUI and type) of the element's own OUI, or Unknown for any other OUI.
template <typename Suite, typename FromNumber>
std::optional<Suite> ReadSuite(Reader& reader, const std::array<std::uint8_t, 3>& oui,
                               FromNumber fromNumber) {
    const auto selector = reader.Take(4);
    if (!selector) {
        return std::nullopt;
    }
    // All four bytes are already consumed here, so a foreign suite does not shift the reading of
    // those after it.
    if (!HasOui(*selector, oui)) {
        return Suite::Unknown;
    }
    return fromNumber((*selector)[3]);
}

template <typename Suite, typename FromNumber>
std::optional<std::vector<Suite>>
ReadSuiteList(Reader& reader, const std::array<std::uint8_t, 3>& oui, FromNumber fromNumber) {
    const auto count = reader.U16Le();
    if (!count) {
        return std::nullopt;
    }
    // Checked before reserving, so that a forged count cannot make us allocate or read much.
    if (reader.Remaining() < static_cast<std::size_t>(*count) * 4) {
        return std::nullopt;
    }
    // Unknown suites keep their place, so the list has exactly count entries. A count of 0 gives
    // an empty list, which then replaces the caller's default.
    std::vector<Suite> suites;
    suites.reserve(*count);
    for (std::uint16_t i = 0; i < *count; ++i) {
        // The dereference relies on the length check above: with four bytes per suite present,
        // ReadSuite cannot return none.
        suites.push_back(*ReadSuite<Suite>(reader, oui, fromNumber));
    }
    return suites;
}

// The shared layout of the RSN element and the WPA element after its OUI and type: version,
// group cipher, pairwise ciphers, AKMs, capabilities. Trailing fields may be left out, and
// then the given defaults hold; a field that is started but cut off makes the whole invalid.
std::optional<CipherSet> ParseSuites(Reader& reader, const std::array<std::uint8_t, 3>& oui,
                                     CipherSuite defaultCipher) {
    CipherSet set;
    // Defaults go in first, because each early return below hands out the set as filled so far.
    // For an RSN body of 01 00 00 0F AC 04, the version is 1 and the group cipher is number 4,
    // while the pairwise cipher stays CCMP and the AKM 802.1X.
    set.group = defaultCipher;
    set.pairwise = {defaultCipher};
    set.akms = {AkmSuite::Ieee8021x};

    const auto version = reader.U16Le();
    if (!version || *version != 1) {
        return std::nullopt;
    }
    set.version = *version;
    // Ending exactly between two fields is valid. A single leftover byte is not: AtEnd is false
    // and the next read fails.
    if (reader.AtEnd()) {
        return set;
    }
    const auto group = ReadSuite<CipherSuite>(reader, oui, CipherFromNumber);
    if (!group) {
        return std::nullopt;
    }
    set.group = *group;
    if (reader.AtEnd()) {
        return set;
    }
    auto pairwise = ReadSuiteList<CipherSuite>(reader, oui, CipherFromNumber);
    if (!pairwise) {
        return std::nullopt;
    }
    set.pairwise = std::move(*pairwise);
    if (reader.AtEnd()) {
        return set;
    }
    auto akms = ReadSuiteList<AkmSuite>(reader, oui, AkmFromNumber);
    if (!akms) {
        return std::nullopt;
    }
    set.akms = std::move(*akms);
    if (reader.AtEnd()) {
        return set;
    }
    const auto capabilities = reader.U16Le();
    if (!capabilities) {
        return std::nullopt;
    }
    set.capabilities = *capabilities;
    // PMKIDs and the group management cipher may follow; nothing here needs them.
    return set;
}

// A basic rate has its top bit set: 0x8C is 140, masked to 12, which is 6 Mb/s and so OFDM.
bool IsOfdmRate(std::uint8_t rate) {
    // In units of 500 kb/s, without the "basic rate" bit: 6, 9, 12, 18, 24, 36, 48, 54 Mb/s.
    switch (rate & 0x7F) {
    case 12:
    case 18:
    case 24:
    case 36:
    case 48:
    case 72:
    case 96:
    case 108:
        return true;
    default:
        return false;
    }
}

bool IsHighRateDsssRate(std::uint8_t rate) {
    const auto value = rate & 0x7F;
    return value == 11 || value == 22; // 5.5 and 11 Mb/s
}

struct Width {
    int mhz = 20;
    int centerMhz = 0;
};

// Gives the width and centre that a VHT operation field describes. A width of 0 MHz means that VHT
// adds nothing, so the caller's comparison keeps the 20 or 40 MHz it already has.
Width WidthFromVht(const VhtOperation& vht, Band band, int primaryMhz) {
    const auto center = [band](std::uint8_t channel) {
        return ChannelToFrequencyMhz(band, channel);
    };
    switch (vht.channelWidth) {
    case 1:
        // The second segment tells the wide forms apart. In the 5 GHz band, segments 42 and 50 are
        // 8 apart: 160 MHz centred on channel 50, 5250 MHz. Segments 42 and 106 are 64 apart:
        // 80+80, reported as 160 with the centre of the first part, 5210 MHz. Any other distance,
        // or a zero second segment, is plain 80 MHz.
        if (vht.centerSegment1 != 0) {
            const int distance = std::abs(int{vht.centerSegment1} - int{vht.centerSegment0});
            if (distance == 8) {
                return {160, center(vht.centerSegment1)};
            }
            if (distance > 16) {
                return {160, center(vht.centerSegment0)}; // 80+80: two separate 80 MHz parts
            }
        }
        return {80, center(vht.centerSegment0)};
    // These two values state the full width themselves, so the first segment is used as the centre
    // without comparing the segments.
    case 2:
    case 3:
        return {160, center(vht.centerSegment0)};
    default:
        return {0, primaryMhz};
    }
}

} // namespace

// Walks the id, length and body records in order. A record cut off at the end sets truncated and
// stops the walk, but the elements before it are kept.
ElementList SplitElements(Bytes block) {
    ElementList list;
    std::size_t position = 0;
    while (position < block.size()) {
        if (block.size() - position < 2) {
            list.truncated = true;
            break;
        }
        const std::uint8_t elementId = block[position];
        const std::size_t length = block[position + 1];
        // At least two bytes remain at this point, so the unsigned subtraction cannot wrap.
        if (block.size() - position - 2 < length) {
            list.truncated = true;
            break;
        }
        Element element;
        element.id = elementId;
        element.body = block.subspan(position + 2, length);
        // Advanced before the extension check, because the continue below would otherwise read the
        // same element forever.
        position += 2 + length;
        if (elementId == id::kExtension) {
            if (element.body.empty()) {
                continue; // an extension element without its extension id means nothing
            }
            // The extension id moves out of the body, so parsers see only the payload: a body of
            // 36, a, b becomes extensionId 36 with the body a, b.
            element.extensionId = element.body[0];
            element.body = element.body.subspan(1);
        }
        list.elements.push_back(element);
    }
    return list;
}

// Returns the first match when an id occurs more than once. The pointer leads into the list and is
// valid only while the list exists unchanged.
const Element* FindElement(const ElementList& list, std::uint8_t elementId) {
    const auto found = std::find_if(list.elements.begin(), list.elements.end(),
                                    [elementId](const Element& e) { return e.id == elementId; });
    return found == list.elements.end() ? nullptr : &*found;
}

const Element* FindExtension(const ElementList& list, std::uint8_t extensionId) {
    const auto found =
        std::find_if(list.elements.begin(), list.elements.end(), [extensionId](const Element& e) {
            return e.id == id::kExtension && e.extensionId == extensionId;
        });
    return found == list.elements.end() ? nullptr : &*found;
}

// The size test must come before the read of body[3]. The body is returned with OUI and type still
// in front, which ParseWpa expects.
const Element* FindVendor(const ElementList& list, std::array<std::uint8_t, 3> oui,
                          std::uint8_t type) {
    const auto found =
        std::find_if(list.elements.begin(), list.elements.end(), [&](const Element& e) {
            return e.id == id::kVendor && e.body.size() >= 4 && HasOui(e.body, oui) &&
                   e.body[3] == type;
        });
    return found == list.elements.end() ? nullptr : &*found;
}

// An empty body is valid and gives an empty array; only a body over the maximum length gives none.
std::optional<QByteArray> ParseSsid(Bytes body) {
    if (body.size() > kMaxSsidLength) {
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(body.data()),
                      static_cast<qsizetype>(body.size()));
}

QString DecodeSsid(QByteArrayView raw) {
    // True for an empty range as well, so a missing name and one made only of zero bytes both give
    // an empty string.
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return c == '\0'; })) {
        return QString(); // hidden: no bytes, or the length alone with the name blanked out
    }
    // Bytes that are not valid UTF-8 become replacement characters here, so the text cannot always
    // be turned back into the SSID; DescribeBss keeps the raw bytes beside it.
    QString text = QString::fromUtf8(raw);
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        // Bidirectional controls can reorder the text shown around them, so a network name could
        // disturb the line it appears in. They are replaced like line breaks and other control
        // characters.
        const bool bidiControl =
            (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph || bidiControl) {
            c = QChar::ReplacementCharacter;
        }
    }
    return text;
}

std::optional<CipherSet> ParseRsn(Bytes body) {
    Reader reader(body);
    return ParseSuites(reader, kIeeeOui, CipherSuite::Ccmp);
}

// Checks OUI and type again although FindVendor has matched them, so it also holds for a body
// obtained another way. Left-out suites default to TKIP here, not CCMP as in ParseRsn.
std::optional<CipherSet> ParseWpa(Bytes body) {
    Reader reader(body);
    const auto header = reader.Take(4);
    if (!header || !HasOui(*header, kMicrosoftOui) || (*header)[3] != kWpaVendorType) {
        return std::nullopt;
    }
    return ParseSuites(reader, kMicrosoftOui, CipherSuite::Tkip);
}

std::optional<HtOperation> ParseHtOperation(Bytes body) {
    if (body.size() < kHtOperationLength) {
        return std::nullopt;
    }
    HtOperation ht;
    ht.primaryChannel = body[0];
    // The low two bits place the secondary channel: 1 is above, 3 below, and 0 or 2 count as none.
    // A byte of 0x05 gives offset 1 with anyChannelWidth true.
    switch (body[1] & 0x03) {
    case 1:
        ht.secondaryOffset = 1;
        break;
    case 3:
        ht.secondaryOffset = -1;
        break;
    default:
        ht.secondaryOffset = 0;
        break;
    }
    ht.anyChannelWidth = (body[1] & 0x04) != 0;
    return ht;
}

std::optional<VhtOperation> ParseVhtOperation(Bytes body) {
    if (body.size() < kVhtOperationLength) {
        return std::nullopt;
    }
    return VhtOperation{body[0], body[1], body[2]};
}

// The optional parts follow each other without lengths of their own, so every part that is flagged
// must be consumed in order, or the next one would be read from the wrong offset.
std::optional<HeOperation> ParseHeOperation(Bytes body) {
    Reader reader(body);
    const auto params = reader.Take(3);
    if (!params || !reader.Take(1) /* BSS colour */ || !reader.Take(2) /* basic HE-MCS set */) {
        return std::nullopt;
    }
    // Joins three bytes, lowest first. The bytes 00 40 02 give 0x024000, with bits 14 and 17 set:
    // VHT and 6 GHz parts are present, no co-hosted byte, so 6 + 3 + 5 = 14 bytes are needed.
    const std::uint32_t parameters =
        (*params)[0] | std::uint32_t{(*params)[1]} << 8 | std::uint32_t{(*params)[2]} << 16;
    const bool vhtInfoPresent = (parameters & (1u << 14)) != 0;
    const bool coHostedBss = (parameters & (1u << 15)) != 0;
    const bool sixGhzInfoPresent = (parameters & (1u << 17)) != 0;

    HeOperation he;
    if (vhtInfoPresent) {
        const auto vht = reader.Take(3);
        if (!vht) {
            return std::nullopt;
        }
        he.vhtInfo = VhtOperation{(*vht)[0], (*vht)[1], (*vht)[2]};
    }
    // The byte is not used, but it must be skipped to reach the 6 GHz part.
    if (coHostedBss && !reader.Take(1)) {
        return std::nullopt;
    }
    if (sixGhzInfoPresent) {
        const auto six = reader.Take(5);
        if (!six) {
            return std::nullopt;
        }
        // Only the low two bits of the second byte are the width. The fifth byte is consumed but
        // not kept.
        he.sixGhz = SixGhzOperation{(*six)[0], static_cast<std::uint8_t>((*six)[1] & 0x03),
                                    (*six)[2], (*six)[3]};
    }
    return he;
}

// The cap comes before the cast, so a huge unsigned value does not turn into a negative frequency.
int CappedFrequencyMhz(std::uint32_t reportedMhz) {
    return static_cast<int>(std::min(reportedMhz, kMaxFrequencyMhz));
}

// 5925 MHz belongs to the 6 GHz band, as the 5 GHz range ends just below it. Frequencies outside
// the ranges, including 0, are Unknown.
Band BandOf(int frequencyMhz) {
    if (frequencyMhz >= 2400 && frequencyMhz < 2500) {
        return Band::Ghz2_4;
    }
    if (frequencyMhz >= 5150 && frequencyMhz < 5925) {
        return Band::Ghz5;
    }
    if (frequencyMhz >= 5925 && frequencyMhz <= 7125) {
        return Band::Ghz6;
    }
    return Band::Unknown;
}

// Returns 0 for a channel outside the band's range. Channel 6 gives 2437 MHz, channel 36 in the 5
// GHz band 5180, and channel 5 in the 6 GHz band 5975. Channel 14 at 2.4 GHz and channel 2 at 6
// GHz do not follow the 5 MHz formula, so they are handled before it.
int ChannelToFrequencyMhz(Band band, int channel) {
    switch (band) {
    case Band::Ghz2_4:
        if (channel == 14) {
            return 2484;
        }
        return channel >= 1 && channel <= 13 ? 2407 + 5 * channel : 0;
    case Band::Ghz5:
        return channel >= 1 && channel <= 196 ? 5000 + 5 * channel : 0;
    case Band::Ghz6:
        if (channel == 2) {
            return 5935;
        }
        return channel >= 1 && channel <= 233 ? 5950 + 5 * channel : 0;
    case Band::Unknown:
        break;
    }
    return 0;
}

WiFiPhyKind PhyKindOf(const ElementList& list, Band band) {
    // 802.11be has no kind of its own among the platform's values: it is reported as its
    // predecessor, which every such access point also speaks.
    if (FindExtension(list, ext::kHeCapabilities) || FindExtension(list, ext::kHeOperation) ||
        FindExtension(list, ext::kEhtCapabilities) || FindExtension(list, ext::kEhtOperation)) {
        return WiFiPhyKind::HE;
    }
    // Newer kinds are tested first, because a newer access point usually carries the older
    // elements too and would otherwise be reported as the older kind.
    if (FindElement(list, id::kVhtCapabilities) || FindElement(list, id::kVhtOperation)) {
        return WiFiPhyKind::Vht;
    }
    if (FindElement(list, id::kHtCapabilities) || FindElement(list, id::kHtOperation)) {
        return WiFiPhyKind::HT;
    }
    if (band == Band::Ghz5 || band == Band::Ghz6) {
        return WiFiPhyKind::Ofdm;
    }
    // Reached for 2.4 GHz and for an unknown band. An ERP element or a single OFDM rate is enough
    // for Erp; rate bytes 82 84 8B 96 mask to 2, 4, 11 and 22, which gives Hrdsss.
    bool ofdm = FindElement(list, id::kErp) != nullptr;
    bool highRateDsss = false;
    for (const Element& element : list.elements) {
        if (element.id == id::kSupportedRates || element.id == id::kExtendedRates) {
            for (const std::uint8_t rate : element.body) {
                ofdm = ofdm || IsOfdmRate(rate);
                highRateDsss = highRateDsss || IsHighRateDsssRate(rate);
            }
        }
    }
    if (ofdm) {
        return WiFiPhyKind::Erp;
    }
    if (highRateDsss) {
        return WiFiPhyKind::Hrdsss;
    }
    return band == Band::Ghz2_4 ? WiFiPhyKind::Dsss : WiFiPhyKind::Unknown;
}

BssDescription DescribeBss(std::uint16_t capability, int frequencyMhz, Bytes elements) {
    BssDescription bss;
    const ElementList list = SplitElements(elements);
    bss.elementsTruncated = list.truncated;
    bss.privacy = (capability & kCapabilityPrivacy) != 0;
    // The ESS bit wins if both are set; with neither, networkKind keeps its default.
    if ((capability & kCapabilityEss) != 0) {
        bss.networkKind = WiFiNetworkKind::Infrastructure;
    } else if ((capability & kCapabilityIbss) != 0) {
        bss.networkKind = WiFiNetworkKind::Adhoc;
    }

    if (const Element* ssid = FindElement(list, id::kSsid)) {
        if (auto bytes = ParseSsid(ssid->body)) {
            bss.ssidBytes = std::move(*bytes);
            bss.ssid = DecodeSsid(bss.ssidBytes);
        }
    }
    if (const Element* rsn = FindElement(list, id::kRsn)) {
        bss.rsn = ParseRsn(rsn->body);
        // Separates an element that is present but unreadable from one that is absent, as rsn is
        // empty in both cases.
        bss.securityElementMalformed = !bss.rsn;
    }
    if (const Element* wpa = FindVendor(list, kMicrosoftOui, kWpaVendorType)) {
        bss.wpa = ParseWpa(wpa->body);
        // The or keeps a fault already found in the RSN element when the WPA element is readable.
        bss.securityElementMalformed = bss.securityElementMalformed || !bss.wpa;
    }
    bss.isWiFiDirect = FindVendor(list, kWfaOui, kP2pVendorType) != nullptr;

    std::optional<HtOperation> ht;
    if (const Element* element = FindElement(list, id::kHtOperation)) {
        ht = ParseHtOperation(element->body);
    }
    std::optional<VhtOperation> vht;
    if (const Element* element = FindElement(list, id::kVhtOperation)) {
        vht = ParseVhtOperation(element->body);
    }
    std::optional<HeOperation> he;
    if (const Element* element = FindExtension(list, ext::kHeOperation)) {
        he = ParseHeOperation(element->body);
    }

    bss.primaryFrequencyMhz = frequencyMhz;
    if (bss.primaryFrequencyMhz <= 0) {
        // Without the driver's frequency only a 2.4 GHz channel number is unambiguous.
        const Element* ds = FindElement(list, id::kDsParameterSet);
        // The DS parameter channel comes first, then the HT primary channel, then 0. Channel 11
        // gives 2462 MHz; a number above 14 leaves the frequency at 0.
        const int channel = ds && !ds->body.empty() ? ds->body[0] : ht ? ht->primaryChannel : 0;
        bss.primaryFrequencyMhz =
            channel >= 1 && channel <= 14 ? ChannelToFrequencyMhz(Band::Ghz2_4, channel) : 0;
    }
    // Must follow the fallback above, so that a frequency derived from a channel number also
    // yields a band.
    const Band band = BandOf(bss.primaryFrequencyMhz);
    bss.phyKind = PhyKindOf(list, band);

    // Starts from 20 MHz centred on the primary channel; the steps below only replace it when an
    // element says more.
    Width width{20, bss.primaryFrequencyMhz};
    if (ht && ht->secondaryOffset != 0 && ht->anyChannelWidth) {
        // The centre lies halfway to the secondary channel: primary 5180 MHz with offset 1 gives
        // 5190, with offset -1 it gives 5170.
        width = {40, bss.primaryFrequencyMhz + 10 * ht->secondaryOffset};
    }
    // A VHT operation element of its own takes precedence over the copy inside the HE operation
    // element.
    const std::optional<VhtOperation> vhtInfo = vht ? vht : he ? he->vhtInfo : std::nullopt;
    // The 6 GHz information replaces the HT result outright, without comparing widths.
    if (band == Band::Ghz6 && he && he->sixGhz) {
        const SixGhzOperation& six = *he->sixGhz;
        const auto center = [band](std::uint8_t channel) {
            return ChannelToFrequencyMhz(band, channel);
        };
        switch (six.channelWidth) {
        case 0:
            width = {20, center(six.centerSegment0)};
            break;
        case 1:
            width = {40, center(six.centerSegment0)};
            break;
        case 2:
            width = {80, center(six.centerSegment0)};
            break;
        default:
            // 160 MHz names the whole channel in the second segment; 80+80 has two parts.
            width = {160, six.centerSegment1 != 0 &&
                                  std::abs(int{six.centerSegment1} - int{six.centerSegment0}) == 8
                              ? center(six.centerSegment1)
                              : center(six.centerSegment0)};
            break;
        }
    } else if (vhtInfo && band != Band::Ghz2_4) {
        const Width fromVht = WidthFromVht(*vhtInfo, band, bss.primaryFrequencyMhz);
        // VHT may only widen the channel: its 0 MHz result loses to the 20 or 40 MHz found above,
        // and the centre is replaced together with the width.
        if (fromVht.mhz > width.mhz) {
            width = fromVht;
        }
    }
    bss.channelWidthMhz = width.mhz;
    bss.centerFrequencyMhz = width.centerMhz;
    return bss;
}

} // namespace platform::ie
