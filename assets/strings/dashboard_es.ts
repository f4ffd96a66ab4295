<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="CommandBarBuzzerOn">
        <source>Buzzer on</source>
        <translation>Zumbador activado</translation>
    </message>
    <message id="CommandBarBuzzerOff">
        <source>Buzzer off</source>
        <translation>Zumbador desactivado</translation>
    </message>
    <message id="CommandBarDashboardModeLinkSpeed">
        <source>Link speed</source>
        <translation>Velocidad de enlace</translation>
    </message>
    <message id="CommandBarDashboardModeState">
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message id="CommandBarHelpBadLinkSpeed">
        <source>The outbound rate is shown in the circle, the inbound rate below it. A low outbound rate compared with the inbound rate points to a weak or crowded connection.</source>
        <translation>La velocidad de transmisión se muestra en el círculo y la de recepción, debajo. Una velocidad de transmisión baja en comparación con la de recepción indica una conexión débil o saturada.</translation>
    </message>
    <message id="CommandBarHelpCanBeImproved">
        <source>The score falls for weak signal, no internet access, an open network and a channel that a better one would beat. The marked symbols show what costs points.</source>
        <translation>La puntuación baja con una señal débil, sin acceso a Internet, con una red abierta y con un canal que otro mejor superaría. Los símbolos marcados muestran qué resta puntos.</translation>
    </message>
    <message id="CommandBarShowMoreDataShowMore">
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message id="CommandBarShowMoreDataShowLess">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="CommandBarViewGraphMomentary">
        <source>Momentary</source>
        <translation>Instantáneo</translation>
    </message>
    <message id="CommandBarViewGraphOverTime">
        <source>Over time</source>
        <translation>En el tiempo</translation>
    </message>
    <message id="ConnectNetworkSsidHiddenPlaceholderText">
        <source>Name of the hidden network</source>
        <translation>Nombre de la red oculta</translation>
    </message>
    <message id="ConnectedDashboardImproved">
        <source>Connection score</source>
        <translation>Puntuación de la conexión</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv4">
        <source>Local IPv4 address</source>
        <translation>Dirección IPv4 local</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv6">
        <source>Local IPv6 address</source>
        <translation>Dirección IPv6 local</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv4">
        <source>Public IPv4 address</source>
        <translation>Dirección IPv4 pública</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv6">
        <source>Public IPv6 address</source>
        <translation>Dirección IPv6 pública</translation>
    </message>
    <message id="MessageBoxDisplayErrorTitle">
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message id="MessageBoxDisplayStayOnError">
        <source>The display cannot be kept on: the desktop's screen saver did not take the request.</source>
        <translation>No se puede mantener la pantalla encendida: el salvapantallas del escritorio no aceptó la solicitud.</translation>
    </message>
    <message id="MessageBoxDisplayStayOffError">
        <source>The display could not be given back to the screen saver. It stays on until the app is closed.</source>
        <translation>No se pudo devolver la pantalla al salvapantallas. Seguirá encendida hasta que se cierre la app.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarning">
        <source>With a limit, only the strongest networks of each channel are processed. Networks beyond the limit are missing from the list, the graph and the channel rating.</source>
        <translation>Con un límite, solo se procesan las redes más fuertes de cada canal. Las redes que superan el límite no aparecen en la lista, el gráfico ni la valoración de canales.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarningTitle">
        <source>Networks per channel</source>
        <translation>Redes por canal</translation>
    </message>
    <message id="NavigationTabConnecting">
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message id="StatusBarHidingEncryption">
        <source>Hiding short security labels</source>
        <translation>Ocultando etiquetas de seguridad cortas</translation>
    </message>
    <message id="StatusBarShowingEncryption">
        <source>Showing short security labels</source>
        <translation>Mostrando etiquetas de seguridad cortas</translation>
    </message>
    <message id="StatusBarSortingNetworks">
        <source>Sorting networks</source>
        <translation>Ordenando redes</translation>
    </message>
    <message id="TimeDateSingleLetterMillisecond">
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
</TS>
