<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="TimeDateAgo">
        <source>ago</source>
        <translation>আগে</translation>
    </message>
    <message id="ChannelPaneMaximize">
        <source>Restore</source>
        <translation>পুনরুদ্ধার</translation>
    </message>
    <message id="ChannelPaneMinimize">
        <source>Minimize</source>
        <translation>ছোট করুন</translation>
    </message>
    <message id="StatusBarChangingColors">
        <source>Changing colors</source>
        <translation>রং পরিবর্তন হচ্ছে</translation>
    </message>
</context>
</TS>
