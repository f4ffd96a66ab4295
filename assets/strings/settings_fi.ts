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
</context>
</TS>
