<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Wyszukiwanie kart Wi-Fi…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Wyszukiwanie sieci…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane nie może używać karty Wi-Fi. Zezwól tej aplikacji na dostęp do Wi-Fi w ustawieniach systemu, a potem uruchom Tolvane ponownie.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Odmowa dostępu do Wi-Fi</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>System nie pozwala Tolvane używać karty Wi-Fi. Sprawdź, czy działa NetworkManager i czy Twój użytkownik może zarządzać połączeniami sieciowymi.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Karta Wi-Fi niedostępna</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane z nieznanego powodu nie może połączyć się z kartą Wi-Fi. Sprawdź, czy działa NetworkManager.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Karta Wi-Fi nieosiągalna</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>W Twoim systemie brakuje aktualizacji, której Tolvane potrzebuje do korzystania z karty Wi-Fi. Zainstaluj najnowsze aktualizacje systemu i uruchom Tolvane ponownie.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>Wymagana aktualizacja systemu</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>Nie znaleziono żadnej używalnej karty Wi-Fi. Sprawdź, czy karta jest podłączona i włączona.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>Brak karty Wi-Fi</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane nie może odczytywać ani przełączać nadajników radiowych. Zezwól tej aplikacji na dostęp do nadajników i spróbuj ponownie.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Odmowa dostępu do radia</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>System nie pozwala Tolvane odczytywać ani przełączać nadajników radiowych (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Dostęp do radia niedostępny</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane z nieznanego powodu nie może odczytać stanu nadajników radiowych.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Stan radia nieznany</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi jest wyłączone.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi wyłączone</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi jest zablokowane przełącznikiem sprzętowym, kombinacją klawiszy lub oprogramowaniem układowym. Włącz je tam i spróbuj ponownie.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi zablokowane</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Nie można odczytać stanu nadajnika Wi-Fi.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Stan Wi-Fi nieznany</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Połączenie nieudane</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane nie może połączyć się z tą siecią. Twój użytkownik może nie mieć uprawnień do zmiany połączeń sieciowych.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>Sieć jest niedostępna. Może być poza zasięgiem albo nazwa ukrytej sieci jest nieprawidłowa.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>Sieć nie odpowiedziała na czas.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>Ta sieć używa metody logowania, której Tolvane nie umie skonfigurować, np. uwierzytelniania firmowego (802.1X). Połącz się w ustawieniach sieci systemu.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>Nie udało się nawiązać połączenia.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Użyj</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Włącz Wi-Fi</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
