<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxButtonOk">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="MessageBoxButtonCancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
