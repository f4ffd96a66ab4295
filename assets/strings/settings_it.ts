<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Tutte le impostazioni torneranno ai valori predefiniti e Tolvane si chiuderà. I valori predefiniti si applicano al prossimo avvio.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Ripristinare tutte le impostazioni?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Impostazioni illeggibili</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Non è stato possibile leggere il file delle impostazioni, quindi Tolvane è partito con le impostazioni predefinite. Il file illeggibile è stato conservato qui:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Alcune impostazioni non sono state lette e sono tornate ai valori predefiniti; le altre sono state mantenute. Il file originale è stato conservato qui:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Alcune impostazioni contenevano valori che Tolvane non può usare e sono tornate ai valori predefiniti o al valore consentito più vicino; le altre sono state mantenute. Il file originale è stato conservato qui:</translation>
    </message>
</context>
</TS>
