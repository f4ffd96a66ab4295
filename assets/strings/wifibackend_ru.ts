<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Симулированные сети — адаптер Wi-Fi не найден</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane не нашёл ни одного устройства Wi-Fi ни через NetworkManager, ни через ядро, поэтому показывает встроенное здание-пример. Ни одна из этих сетей не настоящая, и в интернете о них ничего не запрашивается. Подключите адаптер Wi-Fi и запустите Tolvane снова или выберите способ доступа с помощью TOLVANE_WIFI=networkmanager или TOLVANE_WIFI=nl80211.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Симулированные сети — выбрано через TOLVANE_WIFI</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI запрашивает симуляцию: ни одна из этих сетей не настоящая, и в интернете о них ничего не запрашивается. Запустите Tolvane без TOLVANE_WIFI или с TOLVANE_WIFI=networkmanager либо TOLVANE_WIFI=nl80211, чтобы увидеть свою Wi-Fi.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager не запущен</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager не отвечает</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager запускается</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>NetworkManager нет: Tolvane читает Wi-Fi через ядро, которому для сканирования нужен NetworkManager или CAP_NET_ADMIN.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Показаны сети, найденные последними; они не обновятся, пока проблема не будет устранена.</translation>
    </message>
</context>
</TS>
