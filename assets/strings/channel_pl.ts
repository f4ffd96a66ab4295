<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>temu</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>Zmiana kolorów</translation>
    </message>
</context>
</TS>
