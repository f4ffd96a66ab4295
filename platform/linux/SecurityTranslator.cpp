/*
 * Turns the cipher and key management suites an access point announces into one authentication and
 * one encryption value. SecurityFacts is the common input: SecurityFactsOf fills it from parsed
 * information elements, SecurityFactsFromNetworkManager from NetworkManager's flag words.
 * TranslateSecurity then picks the element that counts and leaves the choice within it to
 * RsnAuthentication or WpaAuthentication and to Encryption.
 */
#include "platform/linux/SecurityTranslator.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

using ie::AkmSuite;
using ie::CipherSuite;

// True when at least one announced suite belongs to the family. An empty list gives false, so it
// ends as Unknown in both callers.
bool Has(const std::vector<AkmSuite>& akms, std::initializer_list<AkmSuite> family) {
    return std::any_of(akms.begin(), akms.end(), [family](AkmSuite akm) {
        return std::find(family.begin(), family.end(), akm) != family.end();
    });
}

// The order of the tests is the order of preference, not the order in the element: {Sae, Psk}
// gives RsnaPsk, because the key family is tested first.
NetworkAuthenticationType RsnAuthentication(const std::vector<AkmSuite>& akms) {
    if (Has(akms, {AkmSuite::Psk, AkmSuite::FtPsk, AkmSuite::PskSha256, AkmSuite::PskSha384})) {
        return NetworkAuthenticationType::RsnaPsk;
    }
    if (Has(akms, {AkmSuite::Sae, AkmSuite::FtSae, AkmSuite::SaeExt, AkmSuite::FtSaeExt})) {
        return NetworkAuthenticationType::Wpa3Sae;
    }
    if (Has(akms, {AkmSuite::Ieee8021x, AkmSuite::FtIeee8021x, AkmSuite::Ieee8021xSha256})) {
        return NetworkAuthenticationType::Rsna;
    }
    if (Has(akms, {AkmSuite::SuiteB, AkmSuite::SuiteB192, AkmSuite::FtIeee8021xSha384})) {
        return NetworkAuthenticationType::Wpa3;
    }
    if (Has(akms, {AkmSuite::Owe})) {
        return NetworkAuthenticationType::Owe;
    }
    return NetworkAuthenticationType::Unknown;
}

// The older element is matched against two suites only; an element with Sae alone gives Unknown
// here.
NetworkAuthenticationType WpaAuthentication(const std::vector<AkmSuite>& akms) {
    if (Has(akms, {AkmSuite::Psk})) {
        return NetworkAuthenticationType::WpaPsk;
    }
    if (Has(akms, {AkmSuite::Ieee8021x})) {
        return NetworkAuthenticationType::Wpa;
    }
    return NetworkAuthenticationType::Unknown;
}

NetworkEncryptionType Encryption(const std::vector<CipherSuite>& pairwise, bool rsn) {
    struct Choice {
        CipherSuite suite;
        NetworkEncryptionType type;
    };
    // The loop follows this table and not the announced list, so {Tkip, Ccmp} gives Ccmp. Moving a
    // row changes the result for mixed networks. Ccmp256 is reported as Ccmp, while Gcmp256 has
    // its own value.
    static constexpr std::array<Choice, 7> kPreference{{
        {CipherSuite::Ccmp, NetworkEncryptionType::Ccmp},
        {CipherSuite::Ccmp256, NetworkEncryptionType::Ccmp},
        {CipherSuite::Gcmp, NetworkEncryptionType::Gcmp},
        {CipherSuite::Gcmp256, NetworkEncryptionType::Gcmp256},
        {CipherSuite::Tkip, NetworkEncryptionType::Tkip},
        {CipherSuite::Wep104, NetworkEncryptionType::Wep104},
        {CipherSuite::Wep40, NetworkEncryptionType::Wep40},
    }};
    for (const Choice& choice : kPreference) {
        if (std::find(pairwise.begin(), pairwise.end(), choice.suite) != pairwise.end()) {
            return choice.type;
        }
    }
    // Tested last, so a real pairwise cipher beside it wins. The rsn argument matters only here,
    // to name the matching variant.
    if (std::find(pairwise.begin(), pairwise.end(), CipherSuite::UseGroup) != pairwise.end()) {
        return rsn ? NetworkEncryptionType::RsnUseGroup : NetworkEncryptionType::WpaUseGroup;
    }
    return NetworkEncryptionType::Unknown;
}

// NetworkManager's NM80211ApSecurityFlags.
constexpr std::uint32_t kPairWep40 = 0x1;
constexpr std::uint32_t kPairWep104 = 0x2;
constexpr std::uint32_t kPairTkip = 0x4;
constexpr std::uint32_t kPairCcmp = 0x8;
constexpr std::uint32_t kGroupWep40 = 0x10;
constexpr std::uint32_t kGroupWep104 = 0x20;
constexpr std::uint32_t kGroupTkip = 0x40;
constexpr std::uint32_t kGroupCcmp = 0x80;
constexpr std::uint32_t kKeyMgmtPsk = 0x100;
constexpr std::uint32_t kKeyMgmt8021x = 0x200;
constexpr std::uint32_t kKeyMgmtSae = 0x400;
constexpr std::uint32_t kKeyMgmtOwe = 0x800;
constexpr std::uint32_t kKeyMgmtEapSuiteB192 = 0x2000;
// CipherSetFromFlags treats an element without one of these bits as absent, so a new key
// management bit belongs in this mask as well as in the list of suites below.
constexpr std::uint32_t kKeyMgmtAny =
    kKeyMgmtPsk | kKeyMgmt8021x | kKeyMgmtSae | kKeyMgmtOwe | kKeyMgmtEapSuiteB192;
constexpr std::uint32_t kApFlagPrivacy = 0x1;

std::optional<ie::CipherSet> CipherSetFromFlags(std::uint32_t flags) {
    // Without a key management bit the element is absent (an open access point that only
    // points to its OWE twin has the transition bit alone).
    if ((flags & kKeyMgmtAny) == 0) {
        return std::nullopt;
    }
    // For example 0x588 is 0x400 + 0x100 + 0x80 + 0x08: pairwise and group Ccmp, with Psk and Sae
    // as suites. The lists are cleared first so that they hold nothing but what the flags say.
    ie::CipherSet set;
    set.pairwise.clear();
    if (flags & kPairWep40) {
        set.pairwise.push_back(CipherSuite::Wep40);
    }
    if (flags & kPairWep104) {
        set.pairwise.push_back(CipherSuite::Wep104);
    }
    if (flags & kPairTkip) {
        set.pairwise.push_back(CipherSuite::Tkip);
    }
    if (flags & kPairCcmp) {
        set.pairwise.push_back(CipherSuite::Ccmp);
    }
    // The group is a single value, so the first match from Ccmp down to Wep40 is kept when several
    // bits are set.
    set.group = (flags & kGroupCcmp)     ? CipherSuite::Ccmp
                : (flags & kGroupTkip)   ? CipherSuite::Tkip
                : (flags & kGroupWep104) ? CipherSuite::Wep104
                : (flags & kGroupWep40)  ? CipherSuite::Wep40
                                         : CipherSuite::Unknown;
    set.akms.clear();
    if (flags & kKeyMgmtPsk) {
        set.akms.push_back(AkmSuite::Psk);
    }
    if (flags & kKeyMgmt8021x) {
        set.akms.push_back(AkmSuite::Ieee8021x);
    }
    if (flags & kKeyMgmtSae) {
        set.akms.push_back(AkmSuite::Sae);
    }
    if (flags & kKeyMgmtOwe) {
        set.akms.push_back(AkmSuite::Owe);
    }
    if (flags & kKeyMgmtEapSuiteB192) {
        set.akms.push_back(AkmSuite::SuiteB192);
    }
    return set;
}

} // namespace

NetworkSecuritySettings TranslateSecurity(const SecurityFacts& facts) {
    // This must come first: an unreadable element may have left rsn and wpa empty, and the tests
    // below would then report WEP or an open network.
    if (facts.malformed) {
        return {NetworkAuthenticationType::Unknown, NetworkEncryptionType::Unknown};
    }
    if (facts.rsn) {
        return {RsnAuthentication(facts.rsn->akms), Encryption(facts.rsn->pairwise, true)};
    }
    if (facts.wpa) {
        return {WpaAuthentication(facts.wpa->akms), Encryption(facts.wpa->pairwise, false)};
    }
    // The Privacy bit tells nothing about the key length, hence the general Wep and not Wep40 or
    // Wep104.
    if (facts.privacy) {
        return {NetworkAuthenticationType::Open80211, NetworkEncryptionType::Wep};
    }
    return {NetworkAuthenticationType::Open80211, NetworkEncryptionType::None};
}

SecurityFacts SecurityFactsOf(const ie::BssDescription& bss) {
    return SecurityFacts{bss.privacy, bss.rsn, bss.wpa, bss.securityElementMalformed};
}

SecurityFacts SecurityFactsFromNetworkManager(std::uint32_t flags, std::uint32_t wpaFlags,
                                              std::uint32_t rsnFlags) {
    // SecurityFacts takes rsn before wpa, the reverse of the parameters here. Both have the same
    // type, so a swap would compile unnoticed. The flags arrive already decoded, hence malformed
    // is false.
    return SecurityFacts{(flags & kApFlagPrivacy) != 0, CipherSetFromFlags(rsnFlags),
                         CipherSetFromFlags(wpaFlags), false};
}

} // namespace platform
