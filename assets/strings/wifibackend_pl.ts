<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Sieci symulowane — nie znaleziono karty Wi-Fi</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane nie znalazł żadnego urządzenia Wi-Fi ani przez NetworkManager, ani przez jądro, więc pokazuje wbudowany przykładowy budynek. Żadna z tych sieci nie jest prawdziwa i nic nie jest o nich wyszukiwane w sieci WWW. Podłącz kartę Wi-Fi i uruchom Tolvane ponownie albo wybierz zaplecze za pomocą TOLVANE_WIFI=networkmanager lub TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Sieci symulowane — wybrane przez TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI żąda symulacji: żadna z tych sieci nie jest prawdziwa i nic nie jest o nich wyszukiwane w sieci WWW. Uruchom Tolvane bez TOLVANE_WIFI albo z TOLVANE_WIFI=networkmanager lub TOLVANE_WIFI=nl80211, aby zobaczyć własne Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager nie działa</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager nie odpowiada</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager się uruchamia</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Brak NetworkManager: Tolvane odczytuje Wi-Fi przez jądro, które do skanowania potrzebuje NetworkManager lub CAP_NET_ADMIN.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Pokazane sieci to ostatnio znalezione; nie będą odświeżane, dopóki problem nie zostanie rozwiązany.</translation>
    </message>
</context>
</TS>
