<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="CommandBarBuzzerOn">
        <source>Buzzer on</source>
        <translation>Bipe ligado</translation>
    </message>
    <message id="CommandBarBuzzerOff">
        <source>Buzzer off</source>
        <translation>Bipe desligado</translation>
    </message>
    <message id="CommandBarDashboardModeLinkSpeed">
        <source>Link speed</source>
        <translation>Velocidade de conexão</translation>
    </message>
    <message id="CommandBarDashboardModeState">
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message id="CommandBarHelpBadLinkSpeed">
        <source>The outbound rate is shown in the circle, the inbound rate below it. A low outbound rate compared with the inbound rate points to a weak or crowded connection.</source>
        <translation>A velocidade de transmissão aparece no círculo, e a de recepção, abaixo dele. Uma velocidade de transmissão baixa em comparação com a de recepção indica uma conexão fraca ou congestionada.</translation>
    </message>
    <message id="CommandBarHelpCanBeImproved">
        <source>The score falls for weak signal, no internet access, an open network and a channel that a better one would beat. The marked symbols show what costs points.</source>
        <translation>A pontuação cai com sinal fraco, sem acesso à Internet, com rede aberta e com um canal que outro melhor superaria. Os símbolos marcados mostram o que tira pontos.</translation>
    </message>
    <message id="CommandBarShowMoreDataShowMore">
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
    <message id="CommandBarShowMoreDataShowLess">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="CommandBarViewGraphMomentary">
        <source>Momentary</source>
        <translation>Instantâneo</translation>
    </message>
    <message id="CommandBarViewGraphOverTime">
        <source>Over time</source>
        <translation>Ao longo do tempo</translation>
    </message>
    <message id="ConnectNetworkSsidHiddenPlaceholderText">
        <source>Name of the hidden network</source>
        <translation>Nome da rede oculta</translation>
    </message>
    <message id="ConnectedDashboardImproved">
        <source>Connection score</source>
        <translation>Pontuação da conexão</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv4">
        <source>Local IPv4 address</source>
        <translation>Endereço IPv4 local</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv6">
        <source>Local IPv6 address</source>
        <translation>Endereço IPv6 local</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv4">
        <source>Public IPv4 address</source>
        <translation>Endereço IPv4 público</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv6">
        <source>Public IPv6 address</source>
        <translation>Endereço IPv6 público</translation>
    </message>
    <message id="MessageBoxDisplayErrorTitle">
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message id="MessageBoxDisplayStayOnError">
        <source>The display cannot be kept on: the desktop's screen saver did not take the request.</source>
        <translation>Não é possível manter a tela ligada: o protetor de tela da área de trabalho não aceitou o pedido.</translation>
    </message>
    <message id="MessageBoxDisplayStayOffError">
        <source>The display could not be given back to the screen saver. It stays on until the app is closed.</source>
        <translation>Não foi possível devolver a tela ao protetor de tela. Ela fica ligada até o app ser fechado.</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarning">
        <source>With a limit, only the strongest networks of each channel are processed. Networks beyond the limit are missing from the list, the graph and the channel rating.</source>
        <translation>Com um limite, só as redes mais fortes de cada canal são processadas. As redes além do limite ficam de fora da lista, do gráfico e da avaliação de canais.</translation>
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
        <translation>Ocultando rótulos de segurança curtos</translation>
    </message>
    <message id="StatusBarShowingEncryption">
        <source>Showing short security labels</source>
        <translation>Mostrando rótulos de segurança curtos</translation>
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
