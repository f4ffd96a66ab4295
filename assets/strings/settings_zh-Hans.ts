<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>所有设置都将恢复为默认值，Tolvane 将关闭。默认值将在下次启动时生效。</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>重置所有设置？</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>设置未保存</translation>
    </message>
</context>
</TS>
