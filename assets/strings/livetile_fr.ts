<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxBackgroundTasksAccessDeniedUser">
        <source>Tolvane may not work in the background, so the live tile cannot be kept up to date. Allow Tolvane to work in the background, then try again.</source>
        <translation>Tolvane n'a pas le droit de travailler en arrière-plan ; la vignette dynamique ne peut donc pas être tenue à jour. Autorisez Tolvane à travailler en arrière-plan, puis réessayez.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUserTitle">
        <source>Background work is turned off</source>
        <translation>Le travail en arrière-plan est désactivé</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicy">
        <source>The system does not let Tolvane work in the background, so the live tile cannot be kept up to date.</source>
        <translation>Le système ne laisse pas Tolvane travailler en arrière-plan ; la vignette dynamique ne peut donc pas être tenue à jour.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle">
        <source>Background work is not allowed</source>
        <translation>Le travail en arrière-plan n'est pas autorisé</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUnspecified">
        <source>The live tile's refresh could not be set up: Tolvane cannot store it in its settings folder.</source>
        <translation>L'actualisation de la vignette dynamique n'a pas pu être configurée : Tolvane ne peut pas l'enregistrer dans son dossier de paramètres.</translation>
    </message>
    <message id="MessageBoxButtonDisableLiveTile">
        <source>Turn off the live tile</source>
        <translation>Désactiver la vignette dynamique</translation>
    </message>
    <message id="MessageBoxButtonUseIt">
        <source>Use it</source>
        <translation>L'utiliser</translation>
    </message>
    <message id="MessageBoxButtonChangeAdapter">
        <source>Choose another</source>
        <translation>En choisir un autre</translation>
    </message>
    <message id="LiveTileNoInternetAccess">
        <source>No internet access</source>
        <translation>Pas d'accès Internet</translation>
    </message>
</context>
</TS>
