<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxBackgroundTasksAccessDeniedUser">
        <source>Tolvane may not work in the background, so the live tile cannot be kept up to date. Allow Tolvane to work in the background, then try again.</source>
        <translation>Tolvane darf nicht im Hintergrund arbeiten, daher kann die Live-Kachel nicht aktuell gehalten werden. Erlauben Sie Tolvane, im Hintergrund zu arbeiten, und versuchen Sie es erneut.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUserTitle">
        <source>Background work is turned off</source>
        <translation>Hintergrundarbeit ist ausgeschaltet</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicy">
        <source>The system does not let Tolvane work in the background, so the live tile cannot be kept up to date.</source>
        <translation>Das System lässt Tolvane nicht im Hintergrund arbeiten, daher kann die Live-Kachel nicht aktuell gehalten werden.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle">
        <source>Background work is not allowed</source>
        <translation>Hintergrundarbeit ist nicht erlaubt</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUnspecified">
        <source>The live tile's refresh could not be set up: Tolvane cannot store it in its settings folder.</source>
        <translation>Die Aktualisierung der Live-Kachel konnte nicht eingerichtet werden: Tolvane kann sie nicht in seinem Einstellungsordner speichern.</translation>
    </message>
    <message id="MessageBoxButtonDisableLiveTile">
        <source>Turn off the live tile</source>
        <translation>Live-Kachel ausschalten</translation>
    </message>
    <message id="MessageBoxButtonUseIt">
        <source>Use it</source>
        <translation>Diesen verwenden</translation>
    </message>
    <message id="MessageBoxButtonChangeAdapter">
        <source>Choose another</source>
        <translation>Einen anderen wählen</translation>
    </message>
    <message id="LiveTileNoInternetAccess">
        <source>No internet access</source>
        <translation>Kein Internetzugriff</translation>
    </message>
</context>
</TS>
