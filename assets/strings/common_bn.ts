<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxButtonOk">
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message id="MessageBoxButtonCancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
</context>
</TS>
