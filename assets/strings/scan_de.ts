<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>WLAN-Adapter werden gesucht…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Netzwerke werden gesucht…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane darf den WLAN-Adapter nicht verwenden. Erlauben Sie dieser App in den Systemeinstellungen den Zugriff auf WLAN und starten Sie Tolvane dann erneut.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>WLAN-Zugriff verweigert</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>Das System lässt Tolvane den WLAN-Adapter nicht verwenden. Prüfen Sie, ob NetworkManager läuft und Ihr Benutzer Netzwerkverbindungen steuern darf.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>WLAN-Adapter nicht verfügbar</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane erreicht den WLAN-Adapter aus unbekanntem Grund nicht. Prüfen Sie, ob NetworkManager läuft.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>WLAN-Adapter nicht erreichbar</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>Ihrem System fehlt ein Update, das Tolvane für den WLAN-Adapter braucht. Installieren Sie die neuesten Systemupdates und starten Sie Tolvane erneut.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>Systemupdate erforderlich</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>Es wurde kein nutzbarer WLAN-Adapter gefunden. Prüfen Sie, ob der Adapter angeschlossen und aktiviert ist.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>Kein WLAN-Adapter</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane darf die Funkmodule weder lesen noch schalten. Erlauben Sie dieser App den Zugriff auf die Funkmodule und versuchen Sie es erneut.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Funkzugriff verweigert</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>Das System lässt Tolvane die Funkmodule weder lesen noch schalten (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Funkzugriff nicht verfügbar</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane kann den Zustand der Funkmodule aus unbekanntem Grund nicht lesen.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Funkzustand unbekannt</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>WLAN ist ausgeschaltet.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>WLAN ist aus</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>WLAN ist durch einen Hardwareschalter, eine Tastenkombination oder die Firmware gesperrt. Schalten Sie es dort ein und versuchen Sie es erneut.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>WLAN ist gesperrt</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Der Zustand des WLAN-Funkmoduls kann nicht gelesen werden.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>WLAN-Zustand unbekannt</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane darf keine Verbindung zu diesem Netzwerk herstellen. Ihrem Benutzer fehlt vielleicht die Berechtigung, Netzwerkverbindungen zu ändern.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>Das Passwort ist nicht richtig.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>Das Netzwerk ist nicht verfügbar. Es ist vielleicht außer Reichweite, oder der Name des verborgenen Netzwerks stimmt nicht.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>Das Netzwerk hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>Dieses Netzwerk verwendet eine Anmeldemethode, die Tolvane nicht einrichten kann, etwa Enterprise-Authentifizierung (802.1X). Verbinden Sie sich über die Netzwerkeinstellungen Ihres Systems.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>Die Verbindung konnte nicht hergestellt werden.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>App schließen</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Wechseln</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>WLAN einschalten</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
