<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="CommandBarBuzzerOn">
        <source>Buzzer on</source>
        <translation>Bip activé</translation>
    </message>
    <message id="CommandBarBuzzerOff">
        <source>Buzzer off</source>
        <translation>Bip désactivé</translation>
    </message>
    <message id="CommandBarDashboardModeLinkSpeed">
        <source>Link speed</source>
        <translation>Débit de liaison</translation>
    </message>
    <message id="CommandBarDashboardModeState">
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message id="CommandBarHelpBadLinkSpeed">
        <source>The outbound rate is shown in the circle, the inbound rate below it. A low outbound rate compared with the inbound rate points to a weak or crowded connection.</source>
        <translation>Le débit d'émission est affiché dans le cercle, le débit de réception en dessous. Un débit d'émission faible par rapport au débit de réception indique une connexion faible ou encombrée.</translation>
    </message>
    <message id="CommandBarHelpCanBeImproved">
        <source>The score falls for weak signal, no internet access, an open network and a channel that a better one would beat. The marked symbols show what costs points.</source>
        <translation>Le score baisse en cas de signal faible, d'absence d'accès Internet, de réseau ouvert et de canal qu'un meilleur canal battrait. Les symboles marqués montrent ce qui coûte des points.</translation>
    </message>
    <message id="CommandBarShowMoreDataShowMore">
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message id="CommandBarShowMoreDataShowLess">
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message id="CommandBarViewGraphMomentary">
        <source>Momentary</source>
        <translation>Instantané</translation>
    </message>
    <message id="CommandBarViewGraphOverTime">
        <source>Over time</source>
        <translation>Dans le temps</translation>
    </message>
    <message id="ConnectNetworkSsidHiddenPlaceholderText">
        <source>Name of the hidden network</source>
        <translation>Nom du réseau masqué</translation>
    </message>
    <message id="ConnectedDashboardImproved">
        <source>Connection score</source>
        <translation>Score de connexion</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv4">
        <source>Local IPv4 address</source>
        <translation>Adresse IPv4 locale</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv6">
        <source>Local IPv6 address</source>
        <translation>Adresse IPv6 locale</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv4">
        <source>Public IPv4 address</source>
        <translation>Adresse IPv4 publique</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv6">
        <source>Public IPv6 address</source>
        <translation>Adresse IPv6 publique</translation>
    </message>
    <message id="MessageBoxDisplayErrorTitle">
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message id="MessageBoxDisplayStayOnError">
        <source>The display cannot be kept on: the desktop's screen saver did not take the request.</source>
        <translation>L'écran ne peut pas rester allumé : l'économiseur d'écran du bureau n'a pas accepté la demande.</translation>
    </message>
    <message id="MessageBoxDisplayStayOffError">
        <source>The display could not be given back to the screen saver. It stays on until the app is closed.</source>
        <translation>L'écran n'a pas pu être rendu à l'économiseur d'écran. Il reste allumé jusqu'à la fermeture de l'app.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarning">
        <source>With a limit, only the strongest networks of each channel are processed. Networks beyond the limit are missing from the list, the graph and the channel rating.</source>
        <translation>Avec une limite, seuls les réseaux les plus forts de chaque canal sont traités. Les réseaux au-delà de la limite manquent dans la liste, le graphique et l'évaluation des canaux.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarningTitle">
        <source>Networks per channel</source>
        <translation>Réseaux par canal</translation>
    </message>
    <message id="NavigationTabConnecting">
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message id="StatusBarHidingEncryption">
        <source>Hiding short security labels</source>
        <translation>Masquage des étiquettes de sécurité courtes</translation>
    </message>
    <message id="StatusBarShowingEncryption">
        <source>Showing short security labels</source>
        <translation>Affichage des étiquettes de sécurité courtes</translation>
    </message>
    <message id="StatusBarSortingNetworks">
        <source>Sorting networks</source>
        <translation>Tri des réseaux</translation>
    </message>
    <message id="TimeDateSingleLetterMillisecond">
        <source>ms</source>
        <translation>ms</translation>
    </message>
</context>
</TS>
