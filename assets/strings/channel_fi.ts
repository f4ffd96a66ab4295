<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>sitten</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>Värejä vaihdetaan</translation>
    </message>
</context>
</TS>
