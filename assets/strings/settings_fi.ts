<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Kaikki asetukset palautetaan oletusarvoihin ja Tolvane sulkeutuu. Oletukset ovat käytössä, kun käynnistät sen uudelleen.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Palautetaanko kaikki asetukset?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Asetuksia ei tallennettu</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Asetuksia ei voitu lukea</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Asetustiedostoa ei voitu lukea, joten Tolvane käynnistyi oletusasetuksilla. Lukukelvoton tiedosto säilytettiin täällä:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Joitakin asetuksia ei voitu lukea, ja ne palautettiin oletusarvoihin; muut säilyivät. Alkuperäinen tiedosto säilytettiin täällä:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Joissakin asetuksissa oli arvoja, joita Tolvane ei voi käyttää, ja ne palautettiin oletusarvoihin tai lähimpään sallittuun arvoon; muut säilyivät. Alkuperäinen tiedosto säilytettiin täällä:</translation>
    </message>
</context>
</TS>
