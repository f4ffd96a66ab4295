<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>önce</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>Renkler değiştiriliyor</translation>
    </message>
</context>
</TS>
