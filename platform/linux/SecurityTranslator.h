#pragma once

#include "platform/WiFiTypes.h"
#include "platform/linux/InformationElements.h"

#include <cstdint>
#include <optional>

// The one translation from what an access point announces about its security to the app's
// authentication and encryption values. Scan entries and the connection profile both go
// through it, so that the connected network's texts equal those of its scan entry.
namespace platform {

struct SecurityFacts {
    bool privacy = false; // capability Privacy bit
    std::optional<ie::CipherSet> rsn;
    std::optional<ie::CipherSet> wpa;
    bool malformed = false; // an RSN or WPA element was there but unreadable
};

// The security a client gets when it joins with the usual settings:
// - RSN is used when announced, else WPA; the Privacy bit alone means WEP; nothing means open.
// - Authentication: a pre-shared key wins over SAE (a WPA2/WPA3 transition network is joined
//   with the key by every client), SAE over 802.1X, 802.1X over Suite B, then OWE.
// - Encryption: the pairwise cipher a current client picks: CCMP whenever offered, then
//   CCMP-256, GCMP, GCMP-256, TKIP, WEP-104, WEP-40.
// An unreadable element gives Unknown/Unknown rather than a guess.
NetworkSecuritySettings TranslateSecurity(const SecurityFacts& facts);

SecurityFacts SecurityFactsOf(const ie::BssDescription& bss);

// NetworkManager's access point properties Flags, WpaFlags and RsnFlags.
SecurityFacts SecurityFactsFromNetworkManager(std::uint32_t flags, std::uint32_t wpaFlags,
                                              std::uint32_t rsnFlags);

} // namespace platform
