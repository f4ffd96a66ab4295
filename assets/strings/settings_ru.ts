<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Все параметры будут сброшены к значениям по умолчанию, и Tolvane закроется. Значения по умолчанию применятся при следующем запуске.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Сбросить все параметры?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Не удалось прочитать настройки</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Не удалось прочитать файл настроек, поэтому Tolvane запущен с настройками по умолчанию. Нечитаемый файл сохранён здесь:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Некоторые настройки не удалось прочитать, и им возвращены значения по умолчанию; остальные сохранены. Исходный файл сохранён здесь:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Некоторые настройки содержали значения, которые Tolvane не может использовать, и им возвращены значения по умолчанию или ближайшие допустимые; остальные сохранены. Исходный файл сохранён здесь:</translation>
    </message>
</context>
</TS>
