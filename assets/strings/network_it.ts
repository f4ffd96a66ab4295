<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NetworkAuthenticationNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="NetworkAuthenticationUnknown">
        <source>Unknown</source>
        <translation>Sconosciuta</translation>
    </message>
    <message id="NetworkTypeUnspecified">
        <source>Unspecified</source>
        <translation>Non specificato</translation>
    </message>
    <message id="NetworkKindAny">
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message id="NetworkKindInfrastructure">
        <source>Infrastructure</source>
        <translation>Infrastruttura</translation>
    </message>
    <message id="NetworkKindAdhoc">
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="NetworksConnectivityLevelLocalAccess">
        <source>Local access</source>
        <translation>Accesso locale</translation>
    </message>
    <message id="NetworksConnectivityLevelConstrainedInternetAccess">
        <source>Limited internet access</source>
        <translation>Accesso a Internet limitato</translation>
    </message>
    <message id="NetworksConnectivityLevelInternetAccess">
        <source>Internet access</source>
        <translation>Accesso a Internet</translation>
    </message>
    <message id="NetworksConnectivityLevelNoAccess">
        <source>No access</source>
        <translation>Nessun accesso</translation>
    </message>
    <message id="NetworkInterfaceEthernetInterface">
        <source>Ethernet interface</source>
        <translation>Interfaccia Ethernet</translation>
    </message>
    <message id="NetworkInterfaceTokenRingInterface">
        <source>Token Ring interface</source>
        <translation>Interfaccia Token Ring</translation>
    </message>
    <message id="NetworkInterfaceNetworkInterface">
        <source>network interface</source>
        <translation>interfaccia di rete</translation>
    </message>
    <message id="NetworkInterfaceSoftwareLoopbackInterface">
        <source>Software loopback interface</source>
        <translation>Interfaccia di loopback software</translation>
    </message>
    <message id="NetworkInterfaceWirelessNetworkInterface">
        <source>wireless network interface</source>
        <translation>interfaccia di rete wireless</translation>
    </message>
    <message id="NetworkInterfaceTunnelEncapsulationInterface">
        <source>Tunnel encapsulation interface</source>
        <translation>Interfaccia di incapsulamento tunnel</translation>
    </message>
    <message id="NetworkInterfaceHighPerformance">
        <source>high-performance serial bus</source>
        <translation>bus seriale ad alte prestazioni</translation>
    </message>
    <message id="NetworkInterfaceOtherInterface">
        <source>Other interface</source>
        <translation>Altra interfaccia</translation>
    </message>
    <message id="TimeDateSingleLetterDay">
        <source>d</source>
        <translation>g</translation>
    </message>
    <message id="TimeDateSingleLetterHour">
        <source>h</source>
        <translation>h</translation>
    </message>
    <message id="TimeDateSingleLetterMinute">
        <source>m</source>
        <translation>min</translation>
    </message>
    <message id="TimeDateSingleLetterSecond">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="NetworksOutOfRangeLabel">
        <source>out of range</source>
        <translation>fuori portata</translation>
    </message>
    <message id="NetworksHiddenLabel">
        <source>hidden</source>
        <translation>nascosta</translation>
    </message>
</context>
</TS>
