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
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>无法读取设置</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>无法读取设置文件，因此 Tolvane 已使用默认设置启动。无法读取的文件保存在：</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>部分设置无法读取，已恢复为默认值；其余设置保持不变。原始文件保存在：</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>部分设置包含 Tolvane 无法使用的值，已恢复为默认值或最接近的允许值；其余设置保持不变。原始文件保存在：</translation>
    </message>
</context>
</TS>
