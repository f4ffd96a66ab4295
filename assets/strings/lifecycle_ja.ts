<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NavigationTabDisconnected">
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message id="NavigationTabConnected">
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message id="ConnectedDetailsBandwidthErrorMessage">
        <source>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</source>
        <translation>このシステムではチャネル幅を読み取れないため、グラフではすべてのネットワークを 20 MHz とみなします。</translation>
    </message>
    <message id="ChannelPaneRatingNotAvailableHeader">
        <source>Rating not available</source>
        <translation>評価は利用できません</translation>
    </message>
    <message id="ChannelPaneRecommendHeader">
        <source>Recommended channels</source>
        <translation>おすすめのチャネル</translation>
    </message>
    <message id="NetworkListAvailableNetworks">
        <source>Available networks</source>
        <translation>利用可能なネットワーク</translation>
    </message>
    <message id="NetworkListNoNetworksFound">
        <source>No networks found</source>
        <translation>ネットワークが見つかりません</translation>
    </message>
    <message id="MessageBoxChangelogTitle">
        <source>What's new in version</source>
        <translation>新機能 - バージョン</translation>
    </message>
    <message id="MessageBoxChangelogContent">
        <source>Tolvane has been updated. See the list of changes, or read about the app under</source>
        <translation>Tolvane が更新されました。変更の一覧を見るか、アプリについて次の場所でお読みください:</translation>
    </message>
    <message id="MessageBoxButtonDismiss">
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message id="MessageBoxOtherRegion1">
        <source>With "All" every channel is shown, also channels that are not allowed where you are.</source>
        <translation>「すべて」を選ぶと、お住まいの地域で許可されていないチャネルも含め、すべてのチャネルが表示されます。</translation>
    </message>
    <message id="MessageBoxOtherRegion2">
        <source>The recommended channel may then be one that your access point must not use.</source>
        <translation>その場合、おすすめのチャネルがお使いのアクセス ポイントで使用してはいけないチャネルになることがあります。</translation>
    </message>
    <message id="MessageBoxOtherRegionTitle">
        <source>All channels</source>
        <translation>すべてのチャネル</translation>
    </message>
    <message id="StatusBarApplyingFilters">
        <source>Applying filters</source>
        <translation>フィルターを適用しています</translation>
    </message>
    <message id="StatusBarRemovingFilters">
        <source>Removing filters</source>
        <translation>フィルターを解除しています</translation>
    </message>
    <message id="ConnectNetworkSsidPlaceholderText">
        <source>Network name (SSID)</source>
        <translation>ネットワーク名 (SSID)</translation>
    </message>
    <message id="MessageBoxChangeColorThemeTitle">
        <source>The new colours apply when the app starts again.</source>
        <translation>新しい色はアプリの次回起動時に適用されます。</translation>
    </message>
    <message id="AboutWiFiBackendLabel">
        <source>Wi-Fi:</source>
        <translation>Wi-Fi：</translation>
    </message>
</context>
</TS>
