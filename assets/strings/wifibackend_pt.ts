<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Redes simuladas — nenhum adaptador Wi-Fi encontrado</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>O Tolvane não encontrou nenhum dispositivo Wi-Fi pelo NetworkManager nem pelo kernel, por isso mostra um prédio de exemplo embutido. Nenhuma dessas redes é real, e nada é consultado na web sobre elas. Conecte um adaptador Wi-Fi e inicie o Tolvane de novo, ou escolha um backend com TOLVANE_WIFI=networkmanager ou TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Redes simuladas — escolhidas por TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI pede uma simulação: nenhuma dessas redes é real, e nada é consultado na web sobre elas. Inicie o Tolvane sem TOLVANE_WIFI, ou com TOLVANE_WIFI=networkmanager ou TOLVANE_WIFI=nl80211, para ver o seu próprio Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>O NetworkManager não está em execução</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>O NetworkManager não está respondendo</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>O NetworkManager está iniciando</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Sem NetworkManager aqui: o Tolvane lê o Wi-Fi pelo kernel, que precisa do NetworkManager ou de CAP_NET_ADMIN para procurar redes.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>As redes mostradas são as últimas encontradas; elas não serão atualizadas até que isso seja resolvido.</translation>
    </message>
</context>
</TS>
