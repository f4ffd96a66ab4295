/*
 * Turns raw Wi-Fi scan values into the texts, colours, widths and visibility flags that a network
 * row shows. The translators map one value to a display text, going through the string resources
 * and the model's locale where the text is language dependent. The Apply methods take a scan
 * entry, or values already stored in the row, and write the translated results into that row. They
 * read shared model settings such as the view switches, bar widths and brushes, but change only
 * the row. Order matters where one step reads another's output: identity comes before hashed
 * colours, signal before the percentage margin, and security texts before the combined security
 * string.
 */
#include "wifi/NetworkData.h"

#include "platform/StringResources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Connectivity::WiFi {

namespace {

using platform::Visibility;

constexpr Visibility VisibleWhen(bool on) {
    return on ? Visibility::Visible : Visibility::Collapsed;
}

// Widths come from the layout; an undefined or negative one counts as no width at all.
double PixelWidth(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfToEven(double value) {
    // The remainder is measured from the floor, so it lies in 0 to 1 for negative values too. On
    // an exact half the parity of the floor decides: 2.5 has the even floor 2 and stays 2, while
    // 3.5 has the odd floor 3 and becomes 4.
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        return floor + 1.0;
    }
    return floor;
}

std::uint8_t ColorByte(double unit) {
    // The clamp has to come before the cast, because converting a double outside the range of the
    // byte type is undefined. For example 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::clamp(RoundHalfToEven(unit * 255.0), 0.0, 255.0));
}

double UnitInterval(double value) {
    // NaN needs its own test: every comparison with it is false, so std::clamp would hand it back
    // unchanged.
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

// The row's own colour, from its BSSID and SSID.
platform::Brush HashedColorOf(const NetworkData& model, const NetworkItem& item) {
    // A missing BSSID or SSID counts as empty text, so a row that lacks both still gets a stable
    // colour.
    return model.MakeHashedColors(item.Bssid().value_or(QString()),
                                  item.Ssid().value_or(QString()));
}

// Characters that say nothing about a network and are left out of its colour key.
constexpr std::u16string_view kColorKeyIgnored = u" \u2022|.,:;*#'+-_!?";

} // namespace

NetworkData::NetworkData(const platform::Platform& platform, bool viewStatus, bool frequencyStatus,
                         const QString& location, [[maybe_unused]] bool isLowBand,
                         std::int32_t delayInMsNormal, const QLocale& locale)
    : isMoreDataView(viewStatus), isNotChannelOnly(frequencyStatus), delayInMs(delayInMsNormal),
      platform_(platform), locale_(locale), numbers_(locale) {
    // Built once here because ApplyIdentity gives this label to each network with an empty SSID.
    // UpperResource needs platform_ and locale_, which the initializer list has already set.
    hiddenLabel = QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022|") +
                  UpperResource(QStringLiteral("NetworksHiddenLabel"));
    // Last, once every list exists: the region's channel lists. (The band reaches the model
    // with every refresh; the constructor has no use for it.)
    ChangeRegion(location);
}

QString NetworkData::GetStringFromResource(const QString& key) const {
    // Without a string service each text is empty. A null result is also turned into an empty,
    // non-null QString, so callers never receive a null string from here.
    if (!platform_.strings) {
        return QStringLiteral("");
    }
    QString text = platform_.strings->GetString(key);
    return text.isNull() ? QStringLiteral("") : text;
}

QString NetworkData::UpperResource(const QString& key) const {
    // Uses the model's locale, since QString::toUpper ignores locale rules.
    return locale_.toUpper(GetStringFromResource(key));
}

// Places a dBm reading linearly between minRssi and maxRssi. With limits of -100 and -20, a
// reading of -60 has range 80 and distance 40, which gives 50 percent.
double NetworkData::RssiPrecentageCalculation(double dbm) const {
    if (std::isnan(dbm)) {
        return 0.0;
    }
    // The limits are answered before any division. If both limits are equal, these two tests cover
    // every reading, so the division by the range is not reached with zero.
    if (dbm >= maxRssi) {
        return 100.0;
    }
    if (dbm <= minRssi) {
        return 0.0;
    }
    const double range = std::abs(maxRssi - minRssi);
    const double distance = std::abs(minRssi - dbm);
    if (range == 0.0 || distance == 0.0) {
        return 0.0;
    }
    const double percentage = 100.0 / range * distance;
    // Infinite limits give inf / inf here.
    return std::isfinite(percentage) ? std::clamp(percentage, 0.0, 100.0) : 0.0;
}

QString NetworkData::SignalBarsGraphToString(std::uint8_t bars) const {
    // The results are private-use code points, so they need an icon font that defines them. Four
    // bars and anything above share the default glyph, which lets ApplySignal pass an unclamped
    // count.
    switch (bars) {
    case 0:
        return QStringLiteral(" ");
    case 1:
        return QStringLiteral("\uEC3C");
    case 2:
        return QStringLiteral("\uEC3D");
    case 3:
        return QStringLiteral("\uEC3E");
    default:
        return QStringLiteral("\uEC3F");
    }
}

QString NetworkData::SignalBarsToString(std::uint8_t bars) const {
    return SignalBarsGraphToString(bars) + QStringLiteral("  ");
}

QString NetworkData::PhyTypeToString(platform::WiFiPhyKind phyKind) const {
    using platform::WiFiPhyKind;
    // Standard names are fixed text and are not translated; only the fallback for a kind without a
    // case comes from the resources.
    switch (phyKind) {
    case WiFiPhyKind::Fhss:
    case WiFiPhyKind::Dsss:
        return QStringLiteral("802.11");
    case WiFiPhyKind::IRBaseband:
        return QStringLiteral("IR BASEBAND");
    case WiFiPhyKind::Ofdm:
        return QStringLiteral("802.11a");
    case WiFiPhyKind::Hrdsss:
        return QStringLiteral("802.11b");
    case WiFiPhyKind::Erp:
        return QStringLiteral("802.11g");
    case WiFiPhyKind::HT:
        return QStringLiteral("802.11n");
    case WiFiPhyKind::Vht:
        return QStringLiteral("802.11ac");
    case WiFiPhyKind::Dmg:
        return QStringLiteral("802.11ad");
    case WiFiPhyKind::HE:
        return QStringLiteral("802.11ax");
    default:
        return UpperResource(QStringLiteral("NetworkTypeUnspecified"));
    }
}

QString
NetworkData::NetworkAuthenticationTranslator(platform::NetworkAuthenticationType type) const {
    using platform::NetworkAuthenticationType;
    // Protocol names stay the same in every language, so only "none" and "unknown" are looked up
    // and upper-cased.
    switch (type) {
    case NetworkAuthenticationType::None:
        return UpperResource(QStringLiteral("NetworkAuthenticationNone"));
    case NetworkAuthenticationType::Open80211:
        return QStringLiteral("OPEN-802.11");
    case NetworkAuthenticationType::SharedKey80211:
        return QStringLiteral("SHARED-KEY-802.11");
    case NetworkAuthenticationType::Wpa:
        return QStringLiteral("WPA");
    case NetworkAuthenticationType::WpaPsk:
        return QStringLiteral("WPA-PSK");
    case NetworkAuthenticationType::WpaNone:
        return QStringLiteral("WPA-NONE");
    case NetworkAuthenticationType::Rsna:
        return QStringLiteral("RSNA");
    case NetworkAuthenticationType::RsnaPsk:
        return QStringLiteral("RSNA-PSK");
    case NetworkAuthenticationType::Ihv:
        return QStringLiteral("IHV");
    case NetworkAuthenticationType::Wpa3:
        return QStringLiteral("WPA3");
    case NetworkAuthenticationType::Wpa3Sae:
        return QStringLiteral("WPA3-SAE");
    default:
        return UpperResource(QStringLiteral("NetworkAuthenticationUnknown"));
    }
}

QString NetworkData::NetworkEncryptionTranslator(platform::NetworkEncryptionType type) const {
    using platform::NetworkEncryptionType;
    switch (type) {
    case NetworkEncryptionType::None:
        // The "none" and "unknown" texts use the same resource keys as the authentication
        // translator, so editing either resource changes both columns.
        return UpperResource(QStringLiteral("NetworkAuthenticationNone"));
    case NetworkEncryptionType::Wep:
        return QStringLiteral("WEP");
    case NetworkEncryptionType::Wep40:
        return QStringLiteral("WEP40");
    case NetworkEncryptionType::Wep104:
        return QStringLiteral("WEP104");
    case NetworkEncryptionType::Tkip:
        return QStringLiteral("TKIP");
    case NetworkEncryptionType::Ccmp:
        return QStringLiteral("AES-CCMP");
    case NetworkEncryptionType::WpaUseGroup:
        return QStringLiteral("WPA-USE-GROUP");
    case NetworkEncryptionType::RsnUseGroup:
        return QStringLiteral("RSN-USE-GROUP");
    case NetworkEncryptionType::Ihv:
        return QStringLiteral("IHV");
    default:
        return UpperResource(QStringLiteral("NetworkAuthenticationUnknown"));
    }
}

QString
NetworkData::SimpleNetworkEncryptionTranslator(platform::NetworkAuthenticationType authentication,
                                               platform::NetworkEncryptionType encryption) {
    using platform::NetworkAuthenticationType;
    using platform::NetworkEncryptionType;
    // Authentication is checked first because the cipher alone cannot tell WPA3 from WPA2: Wpa3Sae
    // with Ccmp must give "WPA3", while RsnaPsk with Ccmp falls through to the switch and gives
    // "WPA2".
    if (authentication == NetworkAuthenticationType::Wpa3 ||
        authentication == NetworkAuthenticationType::Wpa3Sae) {
        return QStringLiteral("WPA3");
    }
    switch (encryption) {
    case NetworkEncryptionType::Wep:
    case NetworkEncryptionType::Wep40:
    case NetworkEncryptionType::Wep104:
        return QStringLiteral("WEP");
    case NetworkEncryptionType::Tkip:
        return QStringLiteral("WPA");
    case NetworkEncryptionType::Ccmp:
        return QStringLiteral("WPA2");
    case NetworkEncryptionType::WpaUseGroup:
        return QStringLiteral("WPA");
    case NetworkEncryptionType::RsnUseGroup:
        return QStringLiteral("RSN");
    case NetworkEncryptionType::Ihv:
        return QStringLiteral("IHV");
    default:
        // No encryption and unknown ciphers give an empty label, which ApplySecurityString takes
        // as a sign to leave the label and its brackets out.
        return QStringLiteral("");
    }
}

QString NetworkData::UptimeToString(platform::TimeSpan uptime) const {
    // An access point cannot have been up for less than nothing; a clock jump on its side
    // shows as zero instead of negative components.
    const std::int64_t totalSeconds =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(uptime).count());
    // Each unit is what remains after the larger ones. 93784 seconds split into 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t seconds = totalSeconds % 60;

    QString text = numbers_.Whole(days) +
                   GetStringFromResource(QStringLiteral("TimeDateSingleLetterDay")) +
                   QLatin1Char(' ') + numbers_.Whole(hours) +
                   GetStringFromResource(QStringLiteral("TimeDateSingleLetterHour")) +
                   QLatin1Char(' ') + numbers_.Whole(minutes) +
                   GetStringFromResource(QStringLiteral("TimeDateSingleLetterMinute"));
    // Seconds appear only below one minute, after the three zero components: 45 seconds shows 0
    // days, 0 hours, 0 minutes and 45 seconds, while 93784 seconds ends at the minutes.
    if (days == 0 && hours == 0 && minutes == 0) {
        text += QLatin1Char(' ') + numbers_.Whole(seconds) +
                GetStringFromResource(QStringLiteral("TimeDateSingleLetterSecond"));
    }
    return text;
}

QString NetworkData::GetIanaInterfaceType(std::uint32_t type) const {
    const auto text = [this](const char* key) { return GetStringFromResource(QLatin1String(key)); };
    // The cases are interface type numbers from the IANA registry, so they must not be renumbered.
    // Technical prefixes such as "PPP " are fixed, and only the noun after them is translated.
    switch (type) {
    case 6:
        return text("NetworkInterfaceEthernetInterface");
    case 9:
        return text("NetworkInterfaceTokenRingInterface");
    case 23:
        return QStringLiteral("PPP ") + text("NetworkInterfaceNetworkInterface");
    case 24:
        return text("NetworkInterfaceSoftwareLoopbackInterface");
    case 37:
        return QStringLiteral("ATM ") + text("NetworkInterfaceNetworkInterface");
    case 71:
        return QStringLiteral("IEEE 802.11 ") + text("NetworkInterfaceWirelessNetworkInterface");
    case 131:
        return text("NetworkInterfaceTunnelEncapsulationInterface");
    case 144:
        return QStringLiteral("IEEE 1394 (Firewire) ") + text("NetworkInterfaceHighPerformance");
    default:
        return text("NetworkInterfaceOtherInterface");
    }
}

QString NetworkData::NetworkKindToString(platform::WiFiNetworkKind kind) const {
    using platform::WiFiNetworkKind;
    switch (kind) {
    case WiFiNetworkKind::Any:
        return GetStringFromResource(QStringLiteral("NetworkKindAny"));
    case WiFiNetworkKind::Infrastructure:
        return GetStringFromResource(QStringLiteral("NetworkKindInfrastructure"));
    case WiFiNetworkKind::Adhoc:
        return GetStringFromResource(QStringLiteral("NetworkKindAdhoc"));
    default:
        // Unlike most translators here, an unknown kind yields empty text and not an "unknown"
        // label.
        return QStringLiteral("");
    }
}

QString
NetworkData::NetworkConnectivityLevelToString(platform::NetworkConnectivityLevel level) const {
    using platform::NetworkConnectivityLevel;
    switch (level) {
    case NetworkConnectivityLevel::LocalAccess:
        return GetStringFromResource(QStringLiteral("NetworksConnectivityLevelLocalAccess"));
    case NetworkConnectivityLevel::ConstrainedInternetAccess:
        return GetStringFromResource(
            QStringLiteral("NetworksConnectivityLevelConstrainedInternetAccess"));
    case NetworkConnectivityLevel::InternetAccess:
        return GetStringFromResource(QStringLiteral("NetworksConnectivityLevelInternetAccess"));
    // No connectivity and any level without a case both read as no access.
    default:
        return GetStringFromResource(QStringLiteral("NetworksConnectivityLevelNoAccess"));
    }
}

// ---- Hashed colours ----

std::int32_t NetworkData::StableHash(QStringView text) {
    // This is 32-bit FNV-1a over the UTF-16 units, low byte first and then high byte. Taking the
    // bytes by shift and mask keeps the result independent of the machine's byte order, and
    // unsigned arithmetic makes the overflow a defined wrap. Changing the constants or the byte
    // order would change the hashed colours of networks.
    std::uint32_t hash = 2166136261U;
    for (const QChar unit : text) {
        const char16_t code = unit.unicode();
        hash = (hash ^ (code & 0xFFU)) * 16777619U;
        hash = (hash ^ (static_cast<unsigned>(code) >> 8U)) * 16777619U;
    }
    return static_cast<std::int32_t>(hash);
}

// Reduces a hash to a key of one to three decimal digits. Empty text hashes to -2128831035; its
// magnitude reversed is "5301388212", and dropping the first character and keeping the next three
// gives "301". A reversed number of three digits or fewer is kept whole.
QString NetworkData::HashedKeyStep(std::int32_t hash) {
    // 64 bits: the magnitude of the most negative value does not fit in 32.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(hash));
    QString key = Reverse(QString::number(magnitude));
    if (key.size() >= 4) {
        key = key.mid(1, 3);
    }
    return key;
}

// Reads the key as the decimals of a fraction, so "301" becomes 0.301. Leading zeros are dropped
// first, so "050" and "50" both give 0.50. A key of zeros only, an empty key or one with a
// non-digit gives 0.
double NetworkData::HueFromKey(QStringView key) {
    QStringView digits = key;
    while (!digits.isEmpty() && digits.front() == QLatin1Char('0')) {
        digits = digits.mid(1);
    }
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return 0.0;
        }
    }
    bool ok = false;
    // The C locale is required because the text is built with a point, which a locale with a
    // decimal comma would not read as a fraction.
    const double hue = QLocale::c().toDouble(QStringLiteral("0.") + digits.toString(), &ok);
    return ok ? hue : 0.0;
}

double NetworkData::AvoidPrimaryHue(double hue, double primaryHue) {
    constexpr double kWindow = 0.03125;
    if (primaryHue - kWindow < hue && hue < primaryHue + kWindow) {
        hue += 0.5;
        if (hue > 1.0) {
            hue -= 1.0;
        }
    }
    return hue;
}

// Derives a repeatable colour from the BSSID without colons followed by the filtered SSID. Because
// the BSSID is part of the key, access points that share an SSID usually differ in colour.
// Saturation and lightness are taken from the primary colour, so only the hue varies.
platform::Brush NetworkData::MakeHashedColors(const QString& bssid, const QString& ssidText) const {
    QString key = bssid;
    key.remove(QLatin1Char(':'));
    key.reserve(key.size() + ssidText.size());
    for (const QChar c : ssidText) {
        if (kColorKeyIgnored.find(c.unicode()) == std::u16string_view::npos) {
            key += c;
        }
    }
    // Each round hashes the short key left by the previous one. The final key has at most three
    // digits, so different networks can still end up with the same hue.
    for (int round = 0; round < 3; ++round) {
        key = HashedKeyStep(StableHash(key));
    }
    const double hue = AvoidPrimaryHue(HueFromKey(key), primaryColorHue[0]);
    return platform::MakeBrush(HSL2RGB(hue, primaryColorHue[1], primaryColorHue[2]));
}

platform::Color NetworkData::HSL2RGB(double h, double s, double l) {
    // Hue is an angle: 1.0 is the same colour as 0.0 (red), not a special case.
    h = std::isfinite(h) ? h - std::floor(h) : 0.0;
    // With saturation and lightness held to 0 to 1, the channel values computed below stay in that
    // range as well.
    s = UnitInterval(s);
    l = UnitInterval(l);

    double r = l;
    double g = l;
    double b = l;
    // v is the largest of the three channels and m below is the smallest. v is zero only when the
    // lightness is zero; skipping that case avoids dividing by zero and leaves black.
    const double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    if (v > 0.0) {
        const double m = l + l - v;
        const double sv = (v - m) / v;
        double h6 = h * 6.0;
        auto sextant = static_cast<int>(h6);
        if (sextant >= 6) {
            // A hue a hair below 1.0 can round up to 6 here; it is red as well.
            sextant = 0;
            h6 = 0.0;
        }
        // The position inside the sextant sets the middle channel, which rises from m (mid1) or
        // falls from v (mid2). Hue 0.25 with saturation 1 and lightness 0.5 gives v 1, m 0, h6 1.5
        // and sextant 1, so the fraction 0.5 yields red 0.5, green 1 and blue 0, or bytes 128,
        // 255, 0.
        const double fraction = h6 - sextant;
        const double vsf = v * sv * fraction;
        const double mid1 = m + vsf;
        const double mid2 = v - vsf;
        switch (sextant) {
        case 0:
            r = v, g = mid1, b = m;
            break;
        case 1:
            r = mid2, g = v, b = m;
            break;
        case 2:
            r = m, g = v, b = mid1;
            break;
        case 3:
            r = m, g = mid2, b = v;
            break;
        case 4:
            r = mid1, g = m, b = v;
            break;
        default:
            r = v, g = m, b = mid2;
            break;
        }
    }
    return platform::Color{255, ColorByte(r), ColorByte(g), ColorByte(b)};
}

QString NetworkData::Reverse(const QString& text) {
    // By code point, so that characters outside the basic plane stay whole.
    QString reversed;
    reversed.reserve(text.size());
    qsizetype i = text.size();
    while (i > 0) {
        // A surrogate pair is appended in its original order, high unit first, since swapping the
        // two would make invalid UTF-16. A lone surrogate is copied as a single unit.
        if (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate()) {
            reversed += text[i - 2];
            reversed += text[i - 1];
            i -= 2;
        } else {
            reversed += text[i - 1];
            --i;
        }
    }
    return reversed;
}

// ---- Display rules ----

void NetworkData::ApplySignal(NetworkItem& item,
                              const platform::WiFiAvailableNetwork& entry) const {
    item.SetNetworkRssiInDecibelMilliwatts(entry.NetworkRssiInDecibelMilliwatts);
    item.SetNetworkRssiInPercentage(
        RssiPrecentageCalculation(entry.NetworkRssiInDecibelMilliwatts));
    // The stored count is capped at 4, while the text takes the raw count because its default case
    // already covers larger values.
    item.SetSignalBars(std::min<std::uint8_t>(entry.SignalBars, 4));
    item.SetSignalBarsString(SignalBarsToString(entry.SignalBars));
}

void NetworkData::ApplyPhyKind(NetworkItem& item,
                               const platform::WiFiAvailableNetwork& entry) const {
    item.SetPhyKind(PhyTypeToString(entry.PhyKind));
}

void NetworkData::ApplyChannel(NetworkItem& item, const platform::WiFiAvailableNetwork& entry,
                               QStringView region) const {
    const std::int32_t kilohertz = entry.ChannelCenterFrequencyInKilohertz;
    const double gigahertz = kilohertz / 1000000.0;
    // The channel table works in whole megahertz, so the division drops any remaining kilohertz;
    // the gigahertz value above keeps them.
    const std::int32_t megahertz = kilohertz / 1000;
    item.SetChannelCenterFrequencyInGigahertz(gigahertz);
    item.SetChannelNumber(channelTable.Resolve(megahertz, region));

    const ChannelBlock block = channelTable.GetChannelBlock(
        megahertz, entry.ChannelWidthInMegahertz, entry.SecondaryChannelOffset);
    const std::int32_t bandwidth = block.channelBandwidth;
    item.SetChannelBandwidth(bandwidth);
    item.SetChannelBlockOffsetInMegahertz(block.OffsetFrom(megahertz));
    // The block's bandwidth is 2 MHz more than the nominal width shown, so 22 is displayed as 20.
    item.SetChannelBandwidthRounded(numbers_.Whole(bandwidth - 2));
    // Whole MHz either side of the occupied block's centre: 10 for a 20 MHz channel.
    const std::int32_t halfMegahertz = (bandwidth - 2) / 2;
    const double half = halfMegahertz / 1000.0;
    // The range is centred on the occupied block, which can differ from the reported frequency
    // when channels are bonded. For 2.412 GHz with a block centre of 2422 and a bandwidth of 42,
    // the centre is 2.422 and the half width 0.020, giving 2.402 to 2.442.
    const double centre = gigahertz + (block.centreMhz - megahertz) / 1000.0;
    item.SetChannelBandwidthRangeString(QLatin1Char('(') + numbers_.Fixed(centre - half, 3) +
                                        QLatin1Char('-') + numbers_.Fixed(centre + half, 3) +
                                        QLatin1Char(')'));
    // The 4 GHz limit separates the 2.4 GHz band from the 5 and 6 GHz bands.
    item.SetIsLowBand(gigahertz < 4.0);
}

void NetworkData::ApplySecurityTexts(NetworkItem& item,
                                     const platform::WiFiAvailableNetwork& entry) const {
    // All three texts are cleared, so a reused row does not keep the security of an earlier entry.
    if (!entry.SecuritySettings) {
        item.SetAuthenticationType(QStringLiteral(""));
        item.SetEncryptionType(QStringLiteral(""));
        item.SetSimpleNetworkEncryption(QStringLiteral(""));
        return;
    }
    const auto& security = *entry.SecuritySettings;
    item.SetAuthenticationType(NetworkAuthenticationTranslator(security.NetworkAuthenticationType));
    item.SetEncryptionType(NetworkEncryptionTranslator(security.NetworkEncryptionType));
    item.SetSimpleNetworkEncryption(SimpleNetworkEncryptionTranslator(
        security.NetworkAuthenticationType, security.NetworkEncryptionType));
}

void NetworkData::ApplyOpenNetworkMark(NetworkItem& item,
                                       const platform::WiFiAvailableNetwork& entry) const {
    // Absent settings mean that the security is unknown, so the row shows neither the open mark
    // nor an icon.
    if (!entry.SecuritySettings) {
        item.SetIsNotSecure(Visibility::Collapsed);
        item.SetSecurityIcon(QStringLiteral(""));
        return;
    }
    // Only the cipher decides: a network without encryption is marked open whatever its
    // authentication type says.
    const bool open =
        entry.SecuritySettings->NetworkEncryptionType == platform::NetworkEncryptionType::None;
    item.SetIsNotSecure(VisibleWhen(open));
    item.SetSecurityIcon(open ? QStringLiteral("\uE1F7") : QStringLiteral("\uE1F6"));
}

// Joins texts already stored in the row, so ApplySecurityTexts has to run first. The short label
// is put into the text only when it is not shown as a separate element: "WPA2 (RSNA-PSK,
// AES-CCMP)" in that case, otherwise "RSNA-PSK, AES-CCMP".
void NetworkData::ApplySecurityString(NetworkItem& item) const {
    const QString& simple = item.SimpleNetworkEncryption();
    const bool labelInText = !showSimpleEncryption && !simple.isEmpty();
    QString text;
    if (labelInText) {
        text = simple + QStringLiteral(" (");
    }
    text += item.AuthenticationType().value_or(QString()) + QStringLiteral(", ") +
            item.EncryptionType().value_or(QString());
    if (labelInText) {
        text += QLatin1Char(')');
    }
    item.SetSecurityString(text);
}

void NetworkData::ApplySecurity(NetworkItem& item,
                                const platform::WiFiAvailableNetwork& entry) const {
    ApplyOpenNetworkMark(item, entry);
    ApplySecurityTexts(item, entry);
    ApplySecurityString(item);
}

void NetworkData::ApplyProgressBarWidths(NetworkItem& item) const {
    const double width = PixelWidth(actualProgressBarWidth_);
    item.SetProgressBarWidth(width);
    item.SetProgressBarGridWidth(platform::GridLength(width));
    item.SetRightSpaceOfPregressBar(platform::GridLength(PixelWidth(rightSpaceOfWidth_)));
}

platform::Thickness NetworkData::PercentageTextMargin(double percentage) const {
    const double width = PixelWidth(actualProgressBarWidth_);
    const double filled = std::isfinite(percentage) ? std::clamp(percentage, 0.0, 100.0) : 0.0;
    // The margin puts the text's right edge 4 units inside the end of the filled part, but never
    // closer to the left than textLengthProgressBarLeftStop. With width 200 and a left stop of 40,
    // 50 percent gives min(160, 104) = 104, while 10 percent gives min(160, 184) = 160.
    const double right =
        std::min(width - textLengthProgressBarLeftStop, width - width / 100.0 * filled + 4.0);
    // A bar narrower than the text's left stop would push the margin below zero.
    return platform::Thickness{0.0, 0.0, PixelWidth(right), 0.0};
}

void NetworkData::ApplyPercentageTextMargin(NetworkItem& item) const {
    // Reads the percentage from the row, so ApplySignal must have stored the current one before.
    item.SetNetworkRssiInPercentageTextMargin(PercentageTextMargin(item.NetworkRssiInPercentage()));
}

void NetworkData::ApplyProgressBarGeometry(NetworkItem& item) const {
    ApplyProgressBarWidths(item);
    ApplyPercentageTextMargin(item);
}

void NetworkData::ApplySimpleEncryptionPlacement(NetworkItem& item) const {
    item.SetSimpleNetworkEncryptionVisible(VisibleWhen(showSimpleEncryption));
    item.SetSimpleNetworkEncryptionMargin(showSimpleEncryption
                                              ? platform::Thickness{12.0, 2.0, 0.0, 0.0}
                                              : platform::Thickness{0.0, 2.0, 0.0, 0.0});
}

void NetworkData::ApplyProgressbarColor(NetworkItem& item) const {
    if (useMoreGraphColors) {
        item.SetProgressbarColor(HashedColorOf(*this, item));
    } else {
        // Without hashed colours the overlap flag picks the brush, so it has to be up to date
        // before this runs.
        item.SetProgressbarColor(item.IsOverlapping() ? overlappingColor : primaryColor);
    }
}

void NetworkData::ApplyOutOfRangeColor(NetworkItem& item) const {
    if (useMoreGraphColors) {
        item.SetOutOfRangeColor(HashedColorOf(*this, item));
    } else {
        // Differs from the progress bar only in the fallback: a row without overlap takes the
        // secondary foreground colour here.
        item.SetOutOfRangeColor(item.IsOverlapping() ? overlappingColor : secondaryForegroundColor);
    }
}

void NetworkData::ApplyColors(NetworkItem& item) const {
    if (useMoreGraphColors) {
        // Both colours share one hashed brush, so the key is hashed once and not twice. The result
        // is the same as calling the two single methods.
        const platform::Brush hashed = HashedColorOf(*this, item);
        item.SetProgressbarColor(hashed);
        item.SetOutOfRangeColor(hashed);
    } else {
        ApplyProgressbarColor(item);
        ApplyOutOfRangeColor(item);
    }
}

void NetworkData::ApplyStarColor(NetworkItem& item) const {
    item.SetStarColor(starColor);
}

void NetworkData::ApplyUptimeString(NetworkItem& item) const {
    // Works from the uptime stored in the row, so the text can be rebuilt without a new scan
    // entry.
    item.SetUptimeString(UptimeToString(item.Uptime()));
}

void NetworkData::ApplyIdentity(NetworkItem& item,
                                const platform::WiFiAvailableNetwork& entry) const {
    // The BSSID is stored in upper case, which also keeps the hashed colour independent of the
    // letter case reported. A missing one stays null and does not become empty text.
    item.SetBssid(entry.Bssid ? std::optional<QString>(entry.Bssid->toUpper()) : std::nullopt);
    item.SetSsid(entry.Ssid.isEmpty() ? hiddenLabel : entry.Ssid);
    item.SetIsWiFiDirect(VisibleWhen(entry.IsWiFiDirect));
    // Any kind other than infrastructure counts as ad hoc, including Any, but Wi-Fi Direct is
    // excluded so that a row never shows both marks.
    item.SetIsAdHoc(VisibleWhen(entry.NetworkKind != platform::WiFiNetworkKind::Infrastructure &&
                                !entry.IsWiFiDirect));
    item.SetBeaconInterval(entry.BeaconInterval);
    // Must precede ApplyUptimeString, which reads the value back from the row.
    item.SetUptime(entry.Uptime);
    ApplyUptimeString(item);
    ApplyPhyKind(item, entry);
    item.SetWiFiAvailableNetworkCopy(entry);
}

void NetworkData::ApplyViewSwitches(NetworkItem& item) const {
    item.SetIsAdvanced(VisibleWhen(isMoreDataView));
    item.SetIsFrequencyView(VisibleWhen(isNotChannelOnly));
    item.SetOutOfRangeText(UpperResource(QStringLiteral("NetworksOutOfRangeLabel")));
}

} // namespace Connectivity::WiFi
