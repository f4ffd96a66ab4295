<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Todas as configurações voltarão aos valores padrão e o Tolvane será fechado. Os padrões valem quando você o abrir de novo.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Redefinir todas as configurações?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Definições não guardadas</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Não foi possível ler as configurações</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Não foi possível ler o arquivo de configurações, então o Tolvane iniciou com as configurações padrão. O arquivo ilegível foi guardado aqui:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Algumas configurações não puderam ser lidas e voltaram ao padrão; as demais foram mantidas. O arquivo original foi guardado aqui:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Algumas configurações tinham valores que o Tolvane não pode usar e voltaram ao padrão ou ao valor permitido mais próximo; as demais foram mantidas. O arquivo original foi guardado aqui:</translation>
    </message>
</context>
</TS>
