<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="CommandBarBuzzerOn">
        <source>Buzzer on</source>
        <translation>Bzučák zapnut</translation>
    </message>
    <message id="CommandBarBuzzerOff">
        <source>Buzzer off</source>
        <translation>Bzučák vypnut</translation>
    </message>
    <message id="CommandBarDashboardModeLinkSpeed">
        <source>Link speed</source>
        <translation>Rychlost připojení</translation>
    </message>
    <message id="CommandBarDashboardModeState">
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message id="CommandBarHelpBadLinkSpeed">
        <source>The outbound rate is shown in the circle, the inbound rate below it. A low outbound rate compared with the inbound rate points to a weak or crowded connection.</source>
        <translation>Rychlost odesílání je zobrazena v kruhu, rychlost příjmu pod ním. Nízká rychlost odesílání ve srovnání s rychlostí příjmu ukazuje na slabé nebo přetížené připojení.</translation>
    </message>
    <message id="CommandBarHelpCanBeImproved">
        <source>The score falls for weak signal, no internet access, an open network and a channel that a better one would beat. The marked symbols show what costs points.</source>
        <translation>Skóre klesá při slabém signálu, chybějícím přístupu k internetu, otevřené síti a kanálu, který by lepší kanál předčil. Zvýrazněné symboly ukazují, co stojí body.</translation>
    </message>
    <message id="CommandBarShowMoreDataShowMore">
        <source>Show more</source>
        <translation>Zobrazit více</translation>
    </message>
    <message id="CommandBarShowMoreDataShowLess">
        <source>Show less</source>
        <translation>Zobrazit méně</translation>
    </message>
    <message id="CommandBarViewGraphMomentary">
        <source>Momentary</source>
        <translation>Okamžitý stav</translation>
    </message>
    <message id="CommandBarViewGraphOverTime">
        <source>Over time</source>
        <translation>V čase</translation>
    </message>
    <message id="ConnectNetworkSsidHiddenPlaceholderText">
        <source>Name of the hidden network</source>
        <translation>Název skryté sítě</translation>
    </message>
    <message id="ConnectedDashboardImproved">
        <source>Connection score</source>
        <translation>Skóre připojení</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv4">
        <source>Local IPv4 address</source>
        <translation>Místní adresa IPv4</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv6">
        <source>Local IPv6 address</source>
        <translation>Místní adresa IPv6</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv4">
        <source>Public IPv4 address</source>
        <translation>Veřejná adresa IPv4</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv6">
        <source>Public IPv6 address</source>
        <translation>Veřejná adresa IPv6</translation>
    </message>
    <message id="MessageBoxDisplayErrorTitle">
        <source>Display</source>
        <translation>Displej</translation>
    </message>
    <message id="MessageBoxDisplayStayOnError">
        <source>The display cannot be kept on: the desktop's screen saver did not take the request.</source>
        <translation>Displej nelze nechat zapnutý: spořič obrazovky pracovního prostředí žádost nepřijal.</translation>
    </message>
    <message id="MessageBoxDisplayStayOffError">
        <source>The display could not be given back to the screen saver. It stays on until the app is closed.</source>
        <translation>Displej se nepodařilo vrátit spořiči obrazovky. Zůstane zapnutý, dokud aplikaci nezavřete.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarning">
        <source>With a limit, only the strongest networks of each channel are processed. Networks beyond the limit are missing from the list, the graph and the channel rating.</source>
        <translation>Při omezení se zpracují jen nejsilnější sítě každého kanálu. Sítě nad limit chybí v seznamu, v grafu i v hodnocení kanálů.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarningTitle">
        <source>Networks per channel</source>
        <translation>Sítě na kanál</translation>
    </message>
    <message id="NavigationTabConnecting">
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message id="StatusBarHidingEncryption">
        <source>Hiding short security labels</source>
        <translation>Skrývání krátkých popisů zabezpečení</translation>
    </message>
    <message id="StatusBarShowingEncryption">
        <source>Showing short security labels</source>
        <translation>Zobrazování krátkých popisů zabezpečení</translation>
    </message>
    <message id="StatusBarSortingNetworks">
        <source>Sorting networks</source>
        <translation>Řazení sítí</translation>
    </message>
    <message id="TimeDateSingleLetterMillisecond">
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
</TS>
