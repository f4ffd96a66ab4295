<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="SettingsLanguageAutoText">
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
    <message id="SettingsLanguageNotInstalled">
        <source>not installed</source>
        <translation>non installée</translation>
    </message>
    <message id="MessageBoxChangeLanguage">
        <source>Tolvane closes now to change its language. Start it again to use the new language:</source>
        <translation>Tolvane va se fermer pour changer de langue. Relancez-le pour utiliser la nouvelle langue :</translation>
    </message>
    <message id="MessageBoxChangeLanguageTitle">
        <source>Change the language?</source>
        <translation>Changer de langue ?</translation>
    </message>
    <message id="MessageBoxChangeColorTheme">
        <source>Tolvane closes now to change its theme. Start it again to see the new theme.</source>
        <translation>Tolvane va se fermer pour changer de thème. Relancez-le pour voir le nouveau thème.</translation>
    </message>
    <message id="MessageBoxButtonGoAuto">
        <source>Use the system's theme</source>
        <translation>Utiliser le thème du système</translation>
    </message>
    <message id="MessageBoxButtonGoLight">
        <source>Go light</source>
        <translation>Passer au clair</translation>
    </message>
    <message id="MessageBoxButtonGoDark">
        <source>Go dark</source>
        <translation>Passer au sombre</translation>
    </message>
</context>
</TS>
