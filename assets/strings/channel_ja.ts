<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>前</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>色を変更中</translation>
    </message>
</context>
</TS>
