<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Simulierte Netzwerke – kein WLAN-Adapter gefunden</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane hat weder über NetworkManager noch über den Kernel ein WLAN-Gerät gefunden und zeigt daher ein eingebautes Beispielgebäude. Keines dieser Netzwerke ist echt, und für sie wird nichts im Web nachgeschlagen. Schließen Sie einen WLAN-Adapter an und starten Sie Tolvane neu, oder wählen Sie ein Backend mit TOLVANE_WIFI=networkmanager oder TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Simulierte Netzwerke – von TOLVANE_WIFI gewählt</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI verlangt eine Simulation: Keines dieser Netzwerke ist echt, und für sie wird nichts im Web nachgeschlagen. Starten Sie Tolvane ohne TOLVANE_WIFI oder mit TOLVANE_WIFI=networkmanager oder TOLVANE_WIFI=nl80211, um Ihr eigenes WLAN zu sehen.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager läuft nicht</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager antwortet nicht</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager startet</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Kein NetworkManager vorhanden: Tolvane liest das WLAN über den Kernel, der zum Scannen NetworkManager oder CAP_NET_ADMIN braucht.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Die angezeigten Netzwerke sind die zuletzt gefundenen; sie werden erst wieder aktualisiert, wenn das behoben ist.</translation>
    </message>
</context>
</TS>
