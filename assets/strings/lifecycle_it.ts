<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NavigationTabDisconnected">
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message id="NavigationTabConnected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="ConnectedDetailsBandwidthErrorMessage">
        <source>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</source>
        <translation>La larghezza del canale non si può leggere su questo sistema, quindi il grafico assume 20 MHz per ogni rete.</translation>
    </message>
    <message id="ChannelPaneRatingNotAvailableHeader">
        <source>Rating not available</source>
        <translation>Valutazione non disponibile</translation>
    </message>
    <message id="ChannelPaneRecommendHeader">
        <source>Recommended channels</source>
        <translation>Canali consigliati</translation>
    </message>
    <message id="NetworkListAvailableNetworks">
        <source>Available networks</source>
        <translation>Reti disponibili</translation>
    </message>
    <message id="NetworkListNoNetworksFound">
        <source>No networks found</source>
        <translation>Nessuna rete trovata</translation>
    </message>
    <message id="MessageBoxChangelogTitle">
        <source>What's new in version</source>
        <translation>Novità della versione</translation>
    </message>
    <message id="MessageBoxChangelogContent">
        <source>Tolvane has been updated. See the list of changes, or read about the app under</source>
        <translation>Tolvane è stato aggiornato. Guarda l'elenco delle modifiche o leggi dell'app in</translation>
    </message>
    <message id="MessageBoxButtonDismiss">
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message id="MessageBoxOtherRegion1">
        <source>With "All" every channel is shown, also channels that are not allowed where you are.</source>
        <translation>Con «Tutti» vengono mostrati tutti i canali, anche quelli non consentiti nel tuo paese.</translation>
    </message>
    <message id="MessageBoxOtherRegion2">
        <source>The recommended channel may then be one that your access point must not use.</source>
        <translation>Il canale consigliato può allora essere uno che il tuo access point non deve usare.</translation>
    </message>
    <message id="MessageBoxOtherRegionTitle">
        <source>All channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message id="StatusBarApplyingFilters">
        <source>Applying filters</source>
        <translation>Applicazione dei filtri</translation>
    </message>
    <message id="StatusBarRemovingFilters">
        <source>Removing filters</source>
        <translation>Rimozione dei filtri</translation>
    </message>
    <message id="ConnectNetworkSsidPlaceholderText">
        <source>Network name (SSID)</source>
        <translation>Nome della rete (SSID)</translation>
    </message>
    <message id="MessageBoxChangeColorThemeTitle">
        <source>The new colours apply when the app starts again.</source>
        <translation>I nuovi colori si applicano al prossimo avvio dell'app.</translation>
    </message>
    <message id="AboutWiFiBackendLabel">
        <source>Wi-Fi:</source>
        <translation>Wi-Fi:</translation>
    </message>
</context>
</TS>
