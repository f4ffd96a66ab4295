<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="CommandBarBuzzerOn">
        <source>Buzzer on</source>
        <translation>Zoemer aan</translation>
    </message>
    <message id="CommandBarBuzzerOff">
        <source>Buzzer off</source>
        <translation>Zoemer uit</translation>
    </message>
    <message id="CommandBarDashboardModeLinkSpeed">
        <source>Link speed</source>
        <translation>Verbindingssnelheid</translation>
    </message>
    <message id="CommandBarDashboardModeState">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="CommandBarHelpBadLinkSpeed">
        <source>The outbound rate is shown in the circle, the inbound rate below it. A low outbound rate compared with the inbound rate points to a weak or crowded connection.</source>
        <translation>De verzendsnelheid staat in de cirkel, de ontvangstsnelheid eronder. Een lage verzendsnelheid vergeleken met de ontvangstsnelheid wijst op een zwakke of overvolle verbinding.</translation>
    </message>
    <message id="CommandBarHelpCanBeImproved">
        <source>The score falls for weak signal, no internet access, an open network and a channel that a better one would beat. The marked symbols show what costs points.</source>
        <translation>De score daalt bij een zwak signaal, geen internettoegang, een open netwerk en een kanaal dat door een beter kanaal verslagen zou worden. De gemarkeerde symbolen tonen wat punten kost.</translation>
    </message>
    <message id="CommandBarShowMoreDataShowMore">
        <source>Show more</source>
        <translation>Meer tonen</translation>
    </message>
    <message id="CommandBarShowMoreDataShowLess">
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
    <message id="CommandBarViewGraphMomentary">
        <source>Momentary</source>
        <translation>Momentaan</translation>
    </message>
    <message id="CommandBarViewGraphOverTime">
        <source>Over time</source>
        <translation>In de tijd</translation>
    </message>
    <message id="ConnectNetworkSsidHiddenPlaceholderText">
        <source>Name of the hidden network</source>
        <translation>Naam van het verborgen netwerk</translation>
    </message>
    <message id="ConnectedDashboardImproved">
        <source>Connection score</source>
        <translation>Verbindingsscore</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv4">
        <source>Local IPv4 address</source>
        <translation>Lokaal IPv4-adres</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv6">
        <source>Local IPv6 address</source>
        <translation>Lokaal IPv6-adres</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv4">
        <source>Public IPv4 address</source>
        <translation>Openbaar IPv4-adres</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv6">
        <source>Public IPv6 address</source>
        <translation>Openbaar IPv6-adres</translation>
    </message>
    <message id="MessageBoxDisplayErrorTitle">
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message id="MessageBoxDisplayStayOnError">
        <source>The display cannot be kept on: the desktop's screen saver did not take the request.</source>
        <translation>Het scherm kan niet aan blijven: de schermbeveiliging van het bureaublad heeft het verzoek niet aangenomen.</translation>
    </message>
    <message id="MessageBoxDisplayStayOffError">
        <source>The display could not be given back to the screen saver. It stays on until the app is closed.</source>
        <translation>Het scherm kon niet worden teruggegeven aan de schermbeveiliging. Het blijft aan tot de app wordt gesloten.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarning">
        <source>With a limit, only the strongest networks of each channel are processed. Networks beyond the limit are missing from the list, the graph and the channel rating.</source>
        <translation>Met een limiet worden alleen de sterkste netwerken van elk kanaal verwerkt. Netwerken boven de limiet ontbreken in de lijst, de grafiek en de kanaalbeoordeling.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarningTitle">
        <source>Networks per channel</source>
        <translation>Netwerken per kanaal</translation>
    </message>
    <message id="NavigationTabConnecting">
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message id="StatusBarHidingEncryption">
        <source>Hiding short security labels</source>
        <translation>Korte beveiligingslabels verbergen</translation>
    </message>
    <message id="StatusBarShowingEncryption">
        <source>Showing short security labels</source>
        <translation>Korte beveiligingslabels tonen</translation>
    </message>
    <message id="StatusBarSortingNetworks">
        <source>Sorting networks</source>
        <translation>Netwerken sorteren</translation>
    </message>
    <message id="TimeDateSingleLetterMillisecond">
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
</TS>
