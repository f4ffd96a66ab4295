<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Tous les paramètres vont reprendre leurs valeurs par défaut et Tolvane va se fermer. Les valeurs par défaut s'appliquent au prochain démarrage.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Réinitialiser tous les paramètres ?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Paramètres illisibles</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Le fichier de paramètres n'a pas pu être lu ; Tolvane a donc démarré avec les paramètres par défaut. Le fichier illisible a été conservé ici :</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Certains paramètres n'ont pas pu être lus et ont repris leur valeur par défaut ; les autres sont conservés. Le fichier d'origine a été conservé ici :</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Certains paramètres contenaient des valeurs que Tolvane ne peut pas utiliser et ont repris leur valeur par défaut ou la valeur autorisée la plus proche ; les autres sont conservés. Le fichier d'origine a été conservé ici :</translation>
    </message>
</context>
</TS>
