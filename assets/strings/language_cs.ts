<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="SettingsLanguageAutoText">
        <source>As the system</source>
        <translation>Podle systému</translation>
    </message>
    <message id="SettingsLanguageNotInstalled">
        <source>not installed</source>
        <translation>není nainstalováno</translation>
    </message>
    <message id="MessageBoxChangeLanguage">
        <source>Tolvane closes now to change its language. Start it again to use the new language:</source>
        <translation>Tolvane se nyní zavře, aby změnil jazyk. Spusťte ho znovu, abyste mohli používat nový jazyk:</translation>
    </message>
    <message id="MessageBoxChangeLanguageTitle">
        <source>Change the language?</source>
        <translation>Změnit jazyk?</translation>
    </message>
    <message id="MessageBoxChangeColorTheme">
        <source>Tolvane closes now to change its theme. Start it again to see the new theme.</source>
        <translation>Tolvane se nyní zavře, aby změnil motiv. Spusťte ho znovu, abyste viděli nový motiv.</translation>
    </message>
    <message id="MessageBoxButtonGoAuto">
        <source>Use the system's theme</source>
        <translation>Použít motiv systému</translation>
    </message>
    <message id="MessageBoxButtonGoLight">
        <source>Go light</source>
        <translation>Přepnout na světlý</translation>
    </message>
    <message id="MessageBoxButtonGoDark">
        <source>Go dark</source>
        <translation>Přepnout na tmavý</translation>
    </message>
</context>
</TS>
