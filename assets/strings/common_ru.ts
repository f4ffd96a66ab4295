<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxButtonOk">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="MessageBoxButtonCancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
