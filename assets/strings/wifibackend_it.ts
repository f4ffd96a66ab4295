<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Reti simulate — nessun adattatore Wi-Fi trovato</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane non ha trovato alcun dispositivo Wi-Fi né tramite NetworkManager né tramite il kernel, quindi mostra un edificio di esempio integrato. Nessuna di queste reti è reale e non viene cercato nulla sul web per loro. Collega un adattatore Wi-Fi e riavvia Tolvane, oppure scegli un backend con TOLVANE_WIFI=networkmanager o TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Reti simulate — scelte da TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI chiede una simulazione: nessuna di queste reti è reale e non viene cercato nulla sul web per loro. Avvia Tolvane senza TOLVANE_WIFI, oppure con TOLVANE_WIFI=networkmanager o TOLVANE_WIFI=nl80211, per vedere il tuo Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager non è in esecuzione</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager non risponde</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager si sta avviando</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Nessun NetworkManager: Tolvane legge il Wi-Fi tramite il kernel, che ha bisogno di NetworkManager o di CAP_NET_ADMIN per la scansione.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Le reti mostrate sono le ultime trovate; non verranno aggiornate finché il problema non sarà risolto.</translation>
    </message>
</context>
</TS>
