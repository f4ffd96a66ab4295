<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxButtonOk">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="MessageBoxButtonCancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
