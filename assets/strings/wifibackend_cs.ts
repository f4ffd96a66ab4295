<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Simulované sítě — nenalezen žádný adaptér Wi-Fi</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane nenašel žádné zařízení Wi-Fi přes NetworkManager ani přes jádro, a proto ukazuje vestavěnou ukázkovou budovu. Žádná z těchto sítí není skutečná a nic se o nich nevyhledává na webu. Připojte adaptér Wi-Fi a spusťte Tolvane znovu, nebo zvolte backend pomocí TOLVANE_WIFI=networkmanager nebo TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Simulované sítě — zvoleno přes TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI žádá simulaci: žádná z těchto sítí není skutečná a nic se o nich nevyhledává na webu. Spusťte Tolvane bez TOLVANE_WIFI, nebo s TOLVANE_WIFI=networkmanager či TOLVANE_WIFI=nl80211, abyste viděli svou vlastní Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager neběží</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager neodpovídá</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager se spouští</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Není tu NetworkManager: Tolvane čte Wi-Fi přes jádro, které ke skenování potřebuje NetworkManager nebo CAP_NET_ADMIN.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Zobrazené sítě jsou naposledy nalezené; znovu se obnoví až po vyřešení tohoto problému.</translation>
    </message>
</context>
</TS>
