<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Simuloidut verkot — Wi-Fi-sovitinta ei löytynyt</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane ei löytänyt Wi-Fi-laitetta NetworkManagerin eikä ytimen kautta, joten se näyttää sisäänrakennetun esimerkkirakennuksen. Yksikään näistä verkoista ei ole todellinen, eikä niistä haeta mitään verkosta. Liitä Wi-Fi-sovitin ja käynnistä Tolvane uudelleen, tai valitse taustajärjestelmä asetuksella TOLVANE_WIFI=networkmanager tai TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Simuloidut verkot — TOLVANE_WIFI valitsi ne</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI pyytää simulaatiota: yksikään näistä verkoista ei ole todellinen, eikä niistä haeta mitään verkosta. Käynnistä Tolvane ilman TOLVANE_WIFI-muuttujaa tai asetuksella TOLVANE_WIFI=networkmanager tai TOLVANE_WIFI=nl80211 nähdäksesi oman Wi-Fi-verkkosi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager ei ole käynnissä</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager ei vastaa</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager käynnistyy</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Ei NetworkManageria: Tolvane lukee Wi-Fin ytimen kautta, ja haku vaatii NetworkManagerin tai CAP_NET_ADMIN-oikeuden.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Näytetyt verkot ovat viimeksi löydetyt; niitä ei päivitetä ennen kuin tämä on korjattu.</translation>
    </message>
</context>
</TS>
