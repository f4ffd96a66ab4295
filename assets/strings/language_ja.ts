<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="SettingsLanguageAutoText">
        <source>As the system</source>
        <translation>システムに合わせる</translation>
    </message>
    <message id="SettingsLanguageNotInstalled">
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message id="MessageBoxChangeLanguage">
        <source>Tolvane closes now to change its language. Start it again to use the new language:</source>
        <translation>言語を変更するため、Tolvane を終了します。新しい言語を使うには、もう一度起動してください:</translation>
    </message>
    <message id="MessageBoxChangeLanguageTitle">
        <source>Change the language?</source>
        <translation>言語を変更しますか?</translation>
    </message>
    <message id="MessageBoxChangeColorTheme">
        <source>Tolvane closes now to change its theme. Start it again to see the new theme.</source>
        <translation>テーマを変更するため、Tolvane を終了します。新しいテーマを表示するには、もう一度起動してください。</translation>
    </message>
    <message id="MessageBoxButtonGoAuto">
        <source>Use the system's theme</source>
        <translation>システムのテーマを使う</translation>
    </message>
    <message id="MessageBoxButtonGoLight">
        <source>Go light</source>
        <translation>ライトにする</translation>
    </message>
    <message id="MessageBoxButtonGoDark">
        <source>Go dark</source>
        <translation>ダークにする</translation>
    </message>
</context>
</TS>
