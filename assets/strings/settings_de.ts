<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Alle Einstellungen werden auf ihre Standardwerte zurückgesetzt und Tolvane wird geschlossen. Die Standardwerte gelten beim nächsten Start.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Alle Einstellungen zurücksetzen?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Einstellungen nicht lesbar</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, daher startet Tolvane mit den Standardeinstellungen. Die unlesbare Datei wurde hier aufbewahrt:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und stehen wieder auf ihren Standardwerten; die übrigen bleiben erhalten. Die ursprüngliche Datei wurde hier aufbewahrt:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Einige Einstellungen enthielten Werte, die Tolvane nicht verwenden kann, und stehen wieder auf ihren Standardwerten oder dem nächsten erlaubten Wert; die übrigen bleiben erhalten. Die ursprüngliche Datei wurde hier aufbewahrt:</translation>
    </message>
</context>
</TS>
