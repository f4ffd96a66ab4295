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
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Nastavení nelze přečíst</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Soubor s nastavením nešlo přečíst, proto se Tolvane spustil s výchozím nastavením. Nečitelný soubor byl uschován zde:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Některá nastavení nešlo přečíst a vrátila se na výchozí hodnoty; ostatní zůstala zachována. Původní soubor byl uschován zde:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Některá nastavení obsahovala hodnoty, které Tolvane nemůže použít, a vrátila se na výchozí nebo nejbližší povolenou hodnotu; ostatní zůstala zachována. Původní soubor byl uschován zde:</translation>
    </message>
</context>
</TS>
