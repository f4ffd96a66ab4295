<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="NavigationTabDisconnected">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="NavigationTabConnected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="ConnectedDetailsBandwidthErrorMessage">
        <source>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</source>
        <translation>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</translation>
    </message>
    <message id="ChannelPaneRatingNotAvailableHeader">
        <source>Rating not available</source>
        <translation>Rating not available</translation>
    </message>
    <message id="ChannelPaneRecommendHeader">
        <source>Recommended channels</source>
        <translation>Recommended channels</translation>
    </message>
    <message id="NetworkListAvailableNetworks">
        <source>Available networks</source>
        <translation>Available networks</translation>
    </message>
    <message id="NetworkListNoNetworksFound">
        <source>No networks found</source>
        <translation>No networks found</translation>
    </message>
    <message id="MessageBoxChangelogTitle">
        <source>What's new in version</source>
        <translation>What's new in version</translation>
    </message>
    <message id="MessageBoxChangelogContent">
        <source>Tolvane has been updated. See the list of changes, or read about the app under</source>
        <translation>Tolvane has been updated. See the list of changes, or read about the app under</translation>
    </message>
    <message id="MessageBoxButtonDismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="MessageBoxOtherRegion1">
        <source>With "All" every channel is shown, also channels that are not allowed where you are.</source>
        <translation>With "All" every channel is shown, also channels that are not allowed where you are.</translation>
    </message>
    <message id="MessageBoxOtherRegion2">
        <source>The recommended channel may then be one that your access point must not use.</source>
        <translation>The recommended channel may then be one that your access point must not use.</translation>
    </message>
    <message id="MessageBoxOtherRegionTitle">
        <source>All channels</source>
        <translation>All channels</translation>
    </message>
    <message id="StatusBarApplyingFilters">
        <source>Applying filters</source>
        <translation>Applying filters</translation>
    </message>
    <message id="StatusBarRemovingFilters">
        <source>Removing filters</source>
        <translation>Removing filters</translation>
    </message>
    <message id="ConnectNetworkSsidPlaceholderText">
        <source>Network name (SSID)</source>
        <translation>Network name (SSID)</translation>
    </message>
    <message id="MessageBoxChangeColorThemeTitle">
        <source>The new colours apply when the app starts again.</source>
        <translation>The new colours apply when the app starts again.</translation>
    </message>
    <message id="AboutWiFiBackendLabel">
        <source>Wi-Fi:</source>
        <translation>Wi-Fi:</translation>
    </message>
</context>
</TS>
