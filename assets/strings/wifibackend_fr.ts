<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Réseaux simulés — aucun adaptateur Wi-Fi trouvé</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane n'a trouvé aucun appareil Wi-Fi, ni par NetworkManager ni par le noyau ; il affiche donc un bâtiment d'exemple intégré. Aucun de ces réseaux n'est réel, et rien n'est recherché sur le Web à leur sujet. Branchez un adaptateur Wi-Fi et relancez Tolvane, ou choisissez un moteur avec TOLVANE_WIFI=networkmanager ou TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Réseaux simulés — choisis par TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI demande une simulation : aucun de ces réseaux n'est réel, et rien n'est recherché sur le Web à leur sujet. Lancez Tolvane sans TOLVANE_WIFI, ou avec TOLVANE_WIFI=networkmanager ou TOLVANE_WIFI=nl80211, pour voir votre propre Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager ne fonctionne pas</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager ne répond pas</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager démarre</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Pas de NetworkManager ici : Tolvane lit le Wi-Fi par le noyau, qui a besoin de NetworkManager ou de CAP_NET_ADMIN pour rechercher les réseaux.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Les réseaux affichés sont les derniers trouvés ; ils ne seront pas actualisés tant que ce problème n'est pas résolu.</translation>
    </message>
</context>
</TS>
