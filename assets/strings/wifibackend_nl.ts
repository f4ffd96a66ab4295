<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Gesimuleerde netwerken — geen wifi-adapter gevonden</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane heeft via NetworkManager noch via de kernel een wifi-apparaat gevonden en toont daarom een ingebouwd voorbeeldgebouw. Geen van deze netwerken is echt, en er wordt niets over opgezocht op het web. Sluit een wifi-adapter aan en start Tolvane opnieuw, of kies een backend met TOLVANE_WIFI=networkmanager of TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Gesimuleerde netwerken — gekozen door TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI vraagt om een simulatie: geen van deze netwerken is echt, en er wordt niets over opgezocht op het web. Start Tolvane zonder TOLVANE_WIFI, of met TOLVANE_WIFI=networkmanager of TOLVANE_WIFI=nl80211, om uw eigen wifi te zien.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager draait niet</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager antwoordt niet</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager wordt gestart</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Geen NetworkManager hier: Tolvane leest wifi via de kernel, die NetworkManager of CAP_NET_ADMIN nodig heeft om te scannen.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>De getoonde netwerken zijn de laatst gevonden; ze worden pas weer vernieuwd als dit is opgelost.</translation>
    </message>
</context>
</TS>
