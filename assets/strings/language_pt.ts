<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="SettingsLanguageAutoText">
        <source>As the system</source>
        <translation>Como o sistema</translation>
    </message>
    <message id="SettingsLanguageNotInstalled">
        <source>not installed</source>
        <translation>não instalado</translation>
    </message>
    <message id="MessageBoxChangeLanguage">
        <source>Tolvane closes now to change its language. Start it again to use the new language:</source>
        <translation>O Tolvane vai fechar agora para mudar o idioma. Abra-o de novo para usar o novo idioma:</translation>
    </message>
    <message id="MessageBoxChangeLanguageTitle">
        <source>Change the language?</source>
        <translation>Mudar o idioma?</translation>
    </message>
    <message id="MessageBoxChangeColorTheme">
        <source>Tolvane closes now to change its theme. Start it again to see the new theme.</source>
        <translation>O Tolvane vai fechar agora para mudar o tema. Abra-o de novo para ver o novo tema.</translation>
    </message>
    <message id="MessageBoxButtonGoAuto">
        <source>Use the system's theme</source>
        <translation>Usar o tema do sistema</translation>
    </message>
    <message id="MessageBoxButtonGoLight">
        <source>Go light</source>
        <translation>Mudar para claro</translation>
    </message>
    <message id="MessageBoxButtonGoDark">
        <source>Go dark</source>
        <translation>Mudar para escuro</translation>
    </message>
</context>
</TS>
