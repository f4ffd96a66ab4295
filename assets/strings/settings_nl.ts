<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Alle instellingen krijgen hun standaardwaarden terug en Tolvane wordt gesloten. De standaardwaarden gelden bij de volgende start.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Alle instellingen herstellen?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Instellingen onleesbaar</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Het instellingenbestand kon niet worden gelezen, dus Tolvane is gestart met de standaardinstellingen. Het onleesbare bestand is hier bewaard:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Sommige instellingen konden niet worden gelezen en staan weer op hun standaardwaarde; de rest is behouden. Het oorspronkelijke bestand is hier bewaard:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Sommige instellingen bevatten waarden die Tolvane niet kan gebruiken en staan weer op hun standaardwaarde of de dichtstbijzijnde toegestane waarde; de rest is behouden. Het oorspronkelijke bestand is hier bewaard:</translation>
    </message>
</context>
</TS>
