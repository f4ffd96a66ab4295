<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Redes simuladas — no se encontró ningún adaptador Wi-Fi</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane no encontró ningún dispositivo Wi-Fi ni a través de NetworkManager ni del kernel, así que muestra un edificio de ejemplo integrado. Ninguna de estas redes es real y no se consulta nada en la web sobre ellas. Conecta un adaptador Wi-Fi y vuelve a iniciar Tolvane, o elige un backend con TOLVANE_WIFI=networkmanager o TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Redes simuladas — elegidas por TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI pide una simulación: ninguna de estas redes es real y no se consulta nada en la web sobre ellas. Inicia Tolvane sin TOLVANE_WIFI, o con TOLVANE_WIFI=networkmanager o TOLVANE_WIFI=nl80211, para ver tu propia Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager no se está ejecutando</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager no responde</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager se está iniciando</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>No hay NetworkManager: Tolvane lee la Wi-Fi a través del kernel, que necesita NetworkManager o CAP_NET_ADMIN para buscar redes.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Las redes mostradas son las últimas encontradas; no se actualizarán hasta que esto se resuelva.</translation>
    </message>
</context>
</TS>
