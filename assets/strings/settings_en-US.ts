<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Reset all settings?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Settings not saved</translation>
    </message>
</context>
</TS>
