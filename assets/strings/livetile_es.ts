<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxBackgroundTasksAccessDeniedUser">
        <source>Tolvane may not work in the background, so the live tile cannot be kept up to date. Allow Tolvane to work in the background, then try again.</source>
        <translation>Tolvane no tiene permiso para trabajar en segundo plano, así que el icono dinámico no se puede mantener actualizado. Permite que Tolvane trabaje en segundo plano y vuelve a intentarlo.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUserTitle">
        <source>Background work is turned off</source>
        <translation>El trabajo en segundo plano está desactivado</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicy">
        <source>The system does not let Tolvane work in the background, so the live tile cannot be kept up to date.</source>
        <translation>El sistema no deja que Tolvane trabaje en segundo plano, así que el icono dinámico no se puede mantener actualizado.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle">
        <source>Background work is not allowed</source>
        <translation>El trabajo en segundo plano no está permitido</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUnspecified">
        <source>The live tile's refresh could not be set up: Tolvane cannot store it in its settings folder.</source>
        <translation>No se pudo configurar la actualización del icono dinámico: Tolvane no puede guardarla en su carpeta de configuración.</translation>
    </message>
    <message id="MessageBoxButtonDisableLiveTile">
        <source>Turn off the live tile</source>
        <translation>Desactivar el icono dinámico</translation>
    </message>
    <message id="MessageBoxButtonUseIt">
        <source>Use it</source>
        <translation>Usarlo</translation>
    </message>
    <message id="MessageBoxButtonChangeAdapter">
        <source>Choose another</source>
        <translation>Elegir otro</translation>
    </message>
    <message id="LiveTileNoInternetAccess">
        <source>No internet access</source>
        <translation>Sin acceso a Internet</translation>
    </message>
</context>
</TS>
