<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>ago</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>Changing colors</translation>
    </message>
</context>
</TS>
