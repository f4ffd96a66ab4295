<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Ricerca di schede Wi-Fi…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Ricerca di reti…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane non può usare la scheda Wi-Fi. Consenti l'accesso al Wi-Fi per questa app nelle impostazioni di sistema, poi riavvia Tolvane.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Accesso al Wi-Fi negato</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>Il sistema non consente a Tolvane di usare la scheda Wi-Fi. Verifica che NetworkManager sia in esecuzione e che il tuo utente possa gestire le connessioni di rete.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Scheda Wi-Fi non disponibile</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane non riesce a raggiungere la scheda Wi-Fi per un motivo sconosciuto. Verifica che NetworkManager sia in esecuzione.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Scheda Wi-Fi non raggiungibile</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>Al tuo sistema manca un aggiornamento necessario a Tolvane per usare la scheda Wi-Fi. Installa gli ultimi aggiornamenti di sistema e riavvia Tolvane.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>Aggiornamento di sistema necessario</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>Non è stata trovata nessuna scheda Wi-Fi utilizzabile. Verifica che la scheda sia collegata e attivata.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>Nessuna scheda Wi-Fi</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane non può leggere né commutare le radio wireless. Consenti l'accesso alle radio per questa app, poi riprova.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Accesso alla radio negato</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>Il sistema non consente a Tolvane di leggere né commutare le radio wireless (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Accesso alla radio non disponibile</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane non riesce a leggere lo stato delle radio wireless per un motivo sconosciuto.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Stato della radio sconosciuto</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Il Wi-Fi è spento.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi spento</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Il Wi-Fi è bloccato da un interruttore hardware, una combinazione di tasti o il firmware. Attivalo da lì, poi riprova.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi bloccato</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Lo stato della radio Wi-Fi non può essere letto.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Stato del Wi-Fi sconosciuto</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane non può connettersi a questa rete. Forse il tuo utente non ha il permesso di modificare le connessioni di rete.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>La rete non è disponibile. Potrebbe essere fuori portata, oppure il nome della rete nascosta non è corretto.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>La rete non ha risposto in tempo.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>Questa rete usa un metodo di accesso che Tolvane non sa configurare, come l'autenticazione enterprise (802.1X). Connettiti dalle impostazioni di rete del sistema.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>Non è stato possibile stabilire la connessione.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>Chiudi l'app</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Attiva il Wi-Fi</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
