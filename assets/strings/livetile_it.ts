<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxBackgroundTasksAccessDeniedUser">
        <source>Tolvane may not work in the background, so the live tile cannot be kept up to date. Allow Tolvane to work in the background, then try again.</source>
        <translation>Tolvane non può lavorare in background, quindi il riquadro animato non può essere tenuto aggiornato. Consenti a Tolvane di lavorare in background, poi riprova.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUserTitle">
        <source>Background work is turned off</source>
        <translation>Il lavoro in background è disattivato</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicy">
        <source>The system does not let Tolvane work in the background, so the live tile cannot be kept up to date.</source>
        <translation>Il sistema non consente a Tolvane di lavorare in background, quindi il riquadro animato non può essere tenuto aggiornato.</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle">
        <source>Background work is not allowed</source>
        <translation>Il lavoro in background non è consentito</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUnspecified">
        <source>The live tile's refresh could not be set up: Tolvane cannot store it in its settings folder.</source>
        <translation>Non è stato possibile impostare l'aggiornamento del riquadro animato: Tolvane non riesce a salvarlo nella sua cartella delle impostazioni.</translation>
    </message>
    <message id="MessageBoxButtonDisableLiveTile">
        <source>Turn off the live tile</source>
        <translation>Disattiva il riquadro animato</translation>
    </message>
    <message id="MessageBoxButtonUseIt">
        <source>Use it</source>
        <translation>Usa questa</translation>
    </message>
    <message id="MessageBoxButtonChangeAdapter">
        <source>Choose another</source>
        <translation>Scegline un'altra</translation>
    </message>
    <message id="LiveTileNoInternetAccess">
        <source>No internet access</source>
        <translation>Nessun accesso a Internet</translation>
    </message>
</context>
</TS>
