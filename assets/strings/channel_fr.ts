<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>plus tôt</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>Changement des couleurs</translation>
    </message>
</context>
</TS>
