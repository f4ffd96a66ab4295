<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Searching for Wi-Fi adapters…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Searching for networks…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Wi-Fi access denied</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Wi-Fi adapter not available</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Wi-Fi adapter not reachable</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>System update needed</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>No Wi-Fi adapter</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Radio access denied</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>The system does not let Tolvane read or switch the wireless radios (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Radio access not available</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane cannot read the state of the wireless radios for an unknown reason.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Radio state unknown</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi is switched off.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi is off</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi is blocked</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>The state of the Wi-Fi radio cannot be read.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Wi-Fi state unknown</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>The password is not correct.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>The network is not available. It may be out of range, or the name of the hidden network is not correct.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>The network did not answer in time.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>The connection could not be made.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>Close app</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Turn Wi-Fi on</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
