<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Všechna nastavení se vrátí na výchozí hodnoty a Tolvane se zavře. Výchozí hodnoty platí při příštím spuštění.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Obnovit všechna nastavení?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Nastavení nebylo uloženo</translation>
    </message>
</context>
</TS>
