<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="SettingsLanguageAutoText">
        <source>As the system</source>
        <translation>সিস্টেমের মতো</translation>
    </message>
    <message id="SettingsLanguageNotInstalled">
        <source>not installed</source>
        <translation>ইনস্টল করা নেই</translation>
    </message>
    <message id="MessageBoxChangeLanguage">
        <source>Tolvane closes now to change its language. Start it again to use the new language:</source>
        <translation>ভাষা বদলাতে Tolvane এখন বন্ধ হবে। নতুন ভাষা ব্যবহার করতে এটি আবার চালু করুন:</translation>
    </message>
    <message id="MessageBoxChangeLanguageTitle">
        <source>Change the language?</source>
        <translation>ভাষা বদলাবেন?</translation>
    </message>
    <message id="MessageBoxChangeColorTheme">
        <source>Tolvane closes now to change its theme. Start it again to see the new theme.</source>
        <translation>থিম বদলাতে Tolvane এখন বন্ধ হবে। নতুন থিম দেখতে এটি আবার চালু করুন।</translation>
    </message>
    <message id="MessageBoxButtonGoAuto">
        <source>Use the system's theme</source>
        <translation>সিস্টেমের থিম ব্যবহার করুন</translation>
    </message>
    <message id="MessageBoxButtonGoLight">
        <source>Go light</source>
        <translation>হালকা থিমে যান</translation>
    </message>
    <message id="MessageBoxButtonGoDark">
        <source>Go dark</source>
        <translation>গাঢ় থিমে যান</translation>
    </message>
</context>
</TS>
