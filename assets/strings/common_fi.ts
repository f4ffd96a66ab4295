<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxButtonOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="MessageBoxButtonCancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
</TS>
