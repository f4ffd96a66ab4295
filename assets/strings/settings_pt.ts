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
</context>
</TS>
