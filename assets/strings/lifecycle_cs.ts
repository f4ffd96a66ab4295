<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NavigationTabDisconnected">
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message id="NavigationTabConnected">
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message id="ConnectedDetailsBandwidthErrorMessage">
        <source>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</source>
        <translation>Šířku kanálu nelze v tomto systému zjistit, graf proto u každé sítě předpokládá 20 MHz.</translation>
    </message>
    <message id="ChannelPaneRatingNotAvailableHeader">
        <source>Rating not available</source>
        <translation>Hodnocení není k dispozici</translation>
    </message>
    <message id="ChannelPaneRecommendHeader">
        <source>Recommended channels</source>
        <translation>Doporučené kanály</translation>
    </message>
    <message id="NetworkListAvailableNetworks">
        <source>Available networks</source>
        <translation>Dostupné sítě</translation>
    </message>
    <message id="NetworkListNoNetworksFound">
        <source>No networks found</source>
        <translation>Nebyly nalezeny žádné sítě</translation>
    </message>
    <message id="MessageBoxChangelogTitle">
        <source>What's new in version</source>
        <translation>Novinky ve verzi</translation>
    </message>
    <message id="MessageBoxChangelogContent">
        <source>Tolvane has been updated. See the list of changes, or read about the app under</source>
        <translation>Tolvane byl aktualizován. Podívejte se na seznam změn nebo si o aplikaci přečtěte v části</translation>
    </message>
    <message id="MessageBoxButtonDismiss">
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
    <message id="MessageBoxOtherRegion1">
        <source>With "All" every channel is shown, also channels that are not allowed where you are.</source>
        <translation>Volba „Vše“ zobrazí všechny kanály, i ty, které tam, kde jste, nejsou povoleny.</translation>
    </message>
    <message id="MessageBoxOtherRegion2">
        <source>The recommended channel may then be one that your access point must not use.</source>
        <translation>Doporučený kanál pak může být takový, který váš přístupový bod nesmí používat.</translation>
    </message>
    <message id="MessageBoxOtherRegionTitle">
        <source>All channels</source>
        <translation>Všechny kanály</translation>
    </message>
    <message id="StatusBarApplyingFilters">
        <source>Applying filters</source>
        <translation>Použití filtrů</translation>
    </message>
    <message id="StatusBarRemovingFilters">
        <source>Removing filters</source>
        <translation>Odebírání filtrů</translation>
    </message>
    <message id="ConnectNetworkSsidPlaceholderText">
        <source>Network name (SSID)</source>
        <translation>Název sítě (SSID)</translation>
    </message>
    <message id="MessageBoxChangeColorThemeTitle">
        <source>The new colours apply when the app starts again.</source>
        <translation>Nové barvy se použijí při příštím spuštění aplikace.</translation>
    </message>
    <message id="AboutWiFiBackendLabel">
        <source>Wi-Fi:</source>
        <translation>Wi-Fi:</translation>
    </message>
</context>
</TS>
