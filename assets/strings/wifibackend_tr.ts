<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>Benzetim ağları — Wi-Fi bağdaştırıcısı bulunamadı</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane ne NetworkManager ne de çekirdek üzerinden bir Wi-Fi aygıtı buldu; bu yüzden yerleşik bir örnek bina gösteriyor. Bu ağların hiçbiri gerçek değil ve onlar için web'de hiçbir şey sorgulanmıyor. Bir Wi-Fi bağdaştırıcısı takıp Tolvane'i yeniden başlatın veya TOLVANE_WIFI=networkmanager ya da TOLVANE_WIFI=nl80211 ile bir arka uç seçin.</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>Benzetim ağları — TOLVANE_WIFI tarafından seçildi</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI bir benzetim istiyor: bu ağların hiçbiri gerçek değil ve onlar için web'de hiçbir şey sorgulanmıyor. Kendi Wi-Fi'nizi görmek için Tolvane'i TOLVANE_WIFI olmadan ya da TOLVANE_WIFI=networkmanager veya TOLVANE_WIFI=nl80211 ile başlatın.</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager çalışmıyor</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager yanıt vermiyor</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager başlatılıyor</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>Burada NetworkManager yok: Tolvane Wi-Fi'yi çekirdek üzerinden okuyor; çekirdeğin tarama için NetworkManager'a veya CAP_NET_ADMIN yetkisine ihtiyacı var.</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>Gösterilen ağlar en son bulunanlar; bu sorun çözülene kadar yenilenmezler.</translation>
    </message>
</context>
</TS>
