<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Toda la configuración volverá a sus valores predeterminados y Tolvane se cerrará. Los valores predeterminados se aplican al iniciarlo de nuevo.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>¿Restablecer toda la configuración?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>No se guardó la configuración</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>No se pudo leer la configuración</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>No se pudo leer el archivo de configuración, así que Tolvane se inició con la configuración predeterminada. El archivo ilegible se guardó aquí:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Algunos ajustes no se pudieron leer y volvieron a sus valores predeterminados; los demás se conservan. El archivo original se guardó aquí:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Algunos ajustes tenían valores que Tolvane no puede usar y volvieron a sus valores predeterminados o al valor permitido más cercano; los demás se conservan. El archivo original se guardó aquí:</translation>
    </message>
</context>
</TS>
