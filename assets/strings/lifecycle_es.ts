<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NavigationTabDisconnected">
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="NavigationTabConnected">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="ConnectedDetailsBandwidthErrorMessage">
        <source>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</source>
        <translation>El ancho de canal no se puede leer en este sistema, así que el gráfico supone 20 MHz para cada red.</translation>
    </message>
    <message id="ChannelPaneRatingNotAvailableHeader">
        <source>Rating not available</source>
        <translation>Valoración no disponible</translation>
    </message>
    <message id="ChannelPaneRecommendHeader">
        <source>Recommended channels</source>
        <translation>Canales recomendados</translation>
    </message>
    <message id="NetworkListAvailableNetworks">
        <source>Available networks</source>
        <translation>Redes disponibles</translation>
    </message>
    <message id="NetworkListNoNetworksFound">
        <source>No networks found</source>
        <translation>No se encontraron redes</translation>
    </message>
    <message id="MessageBoxChangelogTitle">
        <source>What's new in version</source>
        <translation>Novedades de la versión</translation>
    </message>
    <message id="MessageBoxChangelogContent">
        <source>Tolvane has been updated. See the list of changes, or read about the app under</source>
        <translation>Tolvane se ha actualizado. Consulta la lista de cambios o lee sobre la app en</translation>
    </message>
    <message id="MessageBoxButtonDismiss">
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message id="MessageBoxOtherRegion1">
        <source>With "All" every channel is shown, also channels that are not allowed where you are.</source>
        <translation>Con «Todos» se muestran todos los canales, también los que no están permitidos donde te encuentras.</translation>
    </message>
    <message id="MessageBoxOtherRegion2">
        <source>The recommended channel may then be one that your access point must not use.</source>
        <translation>El canal recomendado puede ser entonces uno que tu punto de acceso no debe usar.</translation>
    </message>
    <message id="MessageBoxOtherRegionTitle">
        <source>All channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message id="StatusBarApplyingFilters">
        <source>Applying filters</source>
        <translation>Aplicando filtros</translation>
    </message>
    <message id="StatusBarRemovingFilters">
        <source>Removing filters</source>
        <translation>Quitando filtros</translation>
    </message>
    <message id="ConnectNetworkSsidPlaceholderText">
        <source>Network name (SSID)</source>
        <translation>Nombre de red (SSID)</translation>
    </message>
    <message id="MessageBoxChangeColorThemeTitle">
        <source>The new colours apply when the app starts again.</source>
        <translation>Los nuevos colores se aplican cuando la app se inicie de nuevo.</translation>
    </message>
    <message id="AboutWiFiBackendLabel">
        <source>Wi-Fi:</source>
        <translation>Wi-Fi:</translation>
    </message>
</context>
</TS>
