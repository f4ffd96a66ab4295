<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Etsitään Wi-Fi-sovittimia…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Etsitään verkkoja…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane ei saa käyttää Wi-Fi-sovitinta. Salli tälle sovellukselle Wi-Fi-käyttö järjestelmän asetuksissa ja käynnistä Tolvane uudelleen.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Wi-Fi-käyttö estetty</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>Järjestelmä ei anna Tolvanen käyttää Wi-Fi-sovitinta. Varmista, että NetworkManager on käynnissä ja että käyttäjäsi saa hallita verkkoyhteyksiä.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Wi-Fi-sovitin ei ole käytettävissä</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane ei tavoita Wi-Fi-sovitinta tuntemattomasta syystä. Varmista, että NetworkManager on käynnissä.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Wi-Fi-sovitinta ei tavoiteta</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>Järjestelmästäsi puuttuu päivitys, jota Tolvane tarvitsee Wi-Fi-sovittimen käyttöön. Asenna uusimmat järjestelmäpäivitykset ja käynnistä Tolvane uudelleen.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>Järjestelmäpäivitys tarvitaan</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>Käyttökelpoista Wi-Fi-sovitinta ei löytynyt. Varmista, että sovitin on kytketty ja käytössä.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>Ei Wi-Fi-sovitinta</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane ei saa lukea eikä kytkeä langattomia radioita. Salli tälle sovellukselle radioiden käyttö ja yritä uudelleen.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Radion käyttö estetty</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>Järjestelmä ei anna Tolvanen lukea eikä kytkeä langattomia radioita (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Radion käyttö ei ole saatavilla</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane ei voi lukea langattomien radioiden tilaa tuntemattomasta syystä.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Radion tila tuntematon</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi on pois päältä.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi on pois</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi on estetty laitekytkimellä, näppäinyhdistelmällä tai laiteohjelmistolla. Kytke se päälle sieltä ja yritä uudelleen.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi on estetty</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Wi-Fi-radion tilaa ei voi lukea.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Wi-Fin tila tuntematon</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Yhteys epäonnistui</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane ei saa muodostaa yhteyttä tähän verkkoon. Käyttäjältäsi saattaa puuttua oikeus muuttaa verkkoyhteyksiä.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>Salasana ei ole oikein.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>Verkko ei ole käytettävissä. Se voi olla kantaman ulkopuolella, tai piilotetun verkon nimi ei ole oikein.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>Verkko ei vastannut ajoissa.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>Tämä verkko käyttää kirjautumistapaa, jota Tolvane ei osaa määrittää, kuten yritystodennusta (802.1X). Yhdistä järjestelmäsi verkkoasetuksista.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>Yhteyttä ei voitu muodostaa.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>Sulje sovellus</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Käytä</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Vaihda</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Kytke Wi-Fi päälle</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
</TS>
