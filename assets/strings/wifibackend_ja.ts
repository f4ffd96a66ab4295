<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>シミュレートされたネットワーク — Wi-Fi アダプターが見つかりません</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane は NetworkManager でもカーネルでも Wi-Fi デバイスを見つけられなかったため、内蔵のサンプルの建物を表示しています。これらのネットワークはどれも実在せず、これらについて Web で何も照会しません。Wi-Fi アダプターを接続して Tolvane を再起動するか、TOLVANE_WIFI=networkmanager または TOLVANE_WIFI=nl80211 でバックエンドを選んでください。</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>シミュレートされたネットワーク — TOLVANE_WIFI による選択</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI がシミュレーションを指定しています。これらのネットワークはどれも実在せず、これらについて Web で何も照会しません。ご自分の Wi-Fi を表示するには、TOLVANE_WIFI を付けずに、または TOLVANE_WIFI=networkmanager か TOLVANE_WIFI=nl80211 を付けて Tolvane を起動してください。</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager が実行されていません</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager が応答しません</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager を起動しています</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>NetworkManager がありません。Tolvane はカーネル経由で Wi-Fi を読み取りますが、スキャンには NetworkManager または CAP_NET_ADMIN が必要です。</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>表示されているのは最後に見つかったネットワークです。この問題が解決するまで更新されません。</translation>
    </message>
</context>
</TS>
