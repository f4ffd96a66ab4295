#pragma once

#include "platform/WiFiTypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Decoding of 802.11 information elements, as they come in beacons and probe responses (the
// nl80211 scan dump hands them over as one byte block). Everything here is a pure function over
// byte spans: no I/O, no state. Every length is checked against the span before a byte is read,
// because the bytes come from the air and anyone nearby can send any of them.
namespace platform::ie {

using Bytes = std::span<const std::uint8_t>;

namespace id {
inline constexpr std::uint8_t kSsid = 0;
inline constexpr std::uint8_t kSupportedRates = 1;
inline constexpr std::uint8_t kDsParameterSet = 3;
inline constexpr std::uint8_t kErp = 42;
inline constexpr std::uint8_t kHtCapabilities = 45;
inline constexpr std::uint8_t kRsn = 48;
inline constexpr std::uint8_t kExtendedRates = 50;
inline constexpr std::uint8_t kHtOperation = 61;
inline constexpr std::uint8_t kVhtCapabilities = 191;
inline constexpr std::uint8_t kVhtOperation = 192;
inline constexpr std::uint8_t kVendor = 221;
inline constexpr std::uint8_t kExtension = 255;
} // namespace id

// Element ids carried in the first body byte of an extension element (id 255).
namespace ext {
inline constexpr std::uint8_t kHeCapabilities = 35;
inline constexpr std::uint8_t kHeOperation = 36;
inline constexpr std::uint8_t kEhtOperation = 106;
inline constexpr std::uint8_t kEhtCapabilities = 108;
} // namespace ext

inline constexpr std::size_t kMaxSsidLength = 32;

struct Element {
    std::uint8_t id = 0;
    // For an extension element the extension id; its body then starts after that byte.
    std::uint8_t extensionId = 0;
    Bytes body;
};

struct ElementList {
    std::vector<Element> elements;
    // The block ended inside an element (its length ran past the end). The elements before it
    // are kept; the broken one and anything after it are not.
    bool truncated = false;
};

// Splits a block of elements. Never reads past the block.
ElementList SplitElements(Bytes block);

const Element* FindElement(const ElementList& list, std::uint8_t elementId);
const Element* FindExtension(const ElementList& list, std::uint8_t extensionId);
// A vendor-specific element by OUI and vendor type; its body is returned whole (OUI included).
const Element* FindVendor(const ElementList& list, std::array<std::uint8_t, 3> oui,
                          std::uint8_t type);

// The SSID bytes of an SSID element body; none when it is longer than 32 bytes.
std::optional<QByteArray> ParseSsid(Bytes body);

// The SSID as text: UTF-8, with each invalid sequence replaced by U+FFFD. Empty or all-NUL
// bytes are a hidden network, which is "". Characters that would act on the text around them
// instead of showing (control characters such as NUL or line breaks, line and paragraph
// separators, bidirectional embeddings, overrides and isolates) become U+FFFD as well: a name
// is shown inside rows and dialogs, and must not reorder or break what surrounds it.
QString DecodeSsid(QByteArrayView raw);

// Suite numbers as the RSN element numbers them (OUI 00-0F-AC). The WPA element's suites
// (OUI 00-50-F2) use the same numbers for the suites they share and are mapped onto these.
enum class CipherSuite : std::uint8_t {
    UseGroup = 0,
    Wep40 = 1,
    Tkip = 2,
    Ccmp = 4,
    Wep104 = 5,
    BipCmac128 = 6,
    GroupNotAllowed = 7,
    Gcmp = 8,
    Gcmp256 = 9,
    Ccmp256 = 10,
    Unknown = 255, // another OUI or a number not listed here
};

enum class AkmSuite : std::uint8_t {
    Ieee8021x = 1,
    Psk = 2,
    FtIeee8021x = 3,
    FtPsk = 4,
    Ieee8021xSha256 = 5,
    PskSha256 = 6,
    Sae = 8,
    FtSae = 9,
    SuiteB = 11,
    SuiteB192 = 12,
    FtIeee8021xSha384 = 13,
    Owe = 18,
    PskSha384 = 20,
    SaeExt = 24,
    FtSaeExt = 25,
    Unknown = 255,
};

// The suites an RSN or WPA element announces, with the standard's defaults filled in for the
// fields an element may leave out at its end.
struct CipherSet {
    std::uint16_t version = 1;
    CipherSuite group = CipherSuite::Ccmp;
    std::vector<CipherSuite> pairwise;
    std::vector<AkmSuite> akms;
    std::uint16_t capabilities = 0;
};

// RSN element body. None when the version is not 1 or a field or a suite list is cut off.
std::optional<CipherSet> ParseRsn(Bytes body);
// WPA vendor element body (starting with OUI 00-50-F2 and type 1). None when malformed.
std::optional<CipherSet> ParseWpa(Bytes body);

struct HtOperation {
    std::uint8_t primaryChannel = 0;
    int secondaryOffset = 0; // +1 above, -1 below, 0 none
    bool anyChannelWidth = false;
};
std::optional<HtOperation> ParseHtOperation(Bytes body);

struct VhtOperation {
    std::uint8_t channelWidth = 0; // 0: 20/40, 1: 80/160/80+80, 2: 160 (old), 3: 80+80 (old)
    std::uint8_t centerSegment0 = 0;
    std::uint8_t centerSegment1 = 0;
};
std::optional<VhtOperation> ParseVhtOperation(Bytes body);

struct SixGhzOperation {
    std::uint8_t primaryChannel = 0;
    std::uint8_t channelWidth = 0; // 0: 20, 1: 40, 2: 80, 3: 160 or 80+80
    std::uint8_t centerSegment0 = 0;
    std::uint8_t centerSegment1 = 0;
};

struct HeOperation {
    std::optional<VhtOperation> vhtInfo;
    std::optional<SixGhzOperation> sixGhz;
};
// HE Operation body after the extension id.
std::optional<HeOperation> ParseHeOperation(Bytes body);

enum class Band : std::uint8_t { Unknown, Ghz2_4, Ghz5, Ghz6 };
Band BandOf(int frequencyMhz);
// A frequency in MHz as the kernel or NetworkManager sends it (an unsigned 32-bit number), capped
// far above every radio band so that the app's kHz value (x 1000) and the channel arithmetic stay
// inside an int.
inline constexpr std::uint32_t kMaxFrequencyMhz = 1000000;
int CappedFrequencyMhz(std::uint32_t reportedMhz);
// Centre frequency in MHz of a channel number of a band; 0 for a channel the band lacks.
int ChannelToFrequencyMhz(Band band, int channel);

// What the app wants to know about one BSS, taken from its capability field, its primary
// frequency and its elements.
struct BssDescription {
    QByteArray ssidBytes;
    QString ssid; // decoded as DecodeSsid does
    bool privacy = false;
    std::optional<CipherSet> rsn;
    std::optional<CipherSet> wpa;
    // An RSN or WPA element was there but could not be read: the security is not known.
    bool securityElementMalformed = false;
    WiFiPhyKind phyKind = WiFiPhyKind::Unknown;
    WiFiNetworkKind networkKind = WiFiNetworkKind::Any;
    bool isWiFiDirect = false;
    int primaryFrequencyMhz = 0;
    int channelWidthMhz = 20;
    int centerFrequencyMhz = 0; // of the whole (possibly bonded) channel
    bool elementsTruncated = false;
};

// Capability field bits.
inline constexpr std::uint16_t kCapabilityEss = 0x0001;
inline constexpr std::uint16_t kCapabilityIbss = 0x0002;
inline constexpr std::uint16_t kCapabilityPrivacy = 0x0010;

// frequencyMhz is the primary channel's as the driver reports it, 0 when unknown (then it is
// taken from the DS Parameter Set or the HT Operation element where the band is known).
BssDescription DescribeBss(std::uint16_t capability, int frequencyMhz, Bytes elements);

WiFiPhyKind PhyKindOf(const ElementList& list, Band band);

} // namespace platform::ie
