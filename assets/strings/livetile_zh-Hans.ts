<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxBackgroundTasksAccessDeniedUser">
        <source>Tolvane may not work in the background, so the live tile cannot be kept up to date. Allow Tolvane to work in the background, then try again.</source>
        <translation>Tolvane 无权在后台工作，因此无法使动态磁贴保持最新。请允许 Tolvane 在后台工作，然后重试。</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUserTitle">
        <source>Background work is turned off</source>
        <translation>后台工作已关闭</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicy">
        <source>The system does not let Tolvane work in the background, so the live tile cannot be kept up to date.</source>
        <translation>系统不允许 Tolvane 在后台工作，因此无法使动态磁贴保持最新。</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle">
        <source>Background work is not allowed</source>
        <translation>不允许后台工作</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUnspecified">
        <source>The live tile's refresh could not be set up: Tolvane cannot store it in its settings folder.</source>
        <translation>无法设置动态磁贴的刷新：Tolvane 无法将其保存到自己的设置文件夹中。</translation>
    </message>
    <message id="MessageBoxButtonDisableLiveTile">
        <source>Turn off the live tile</source>
        <translation>关闭动态磁贴</translation>
    </message>
    <message id="MessageBoxButtonUseIt">
        <source>Use it</source>
        <translation>使用此适配器</translation>
    </message>
    <message id="MessageBoxButtonChangeAdapter">
        <source>Choose another</source>
        <translation>选择其他适配器</translation>
    </message>
    <message id="LiveTileNoInternetAccess">
        <source>No internet access</source>
        <translation>无 Internet 访问</translation>
    </message>
</context>
</TS>
