<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NetworkAuthenticationNone">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="NetworkAuthenticationUnknown">
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message id="NetworkTypeUnspecified">
        <source>Unspecified</source>
        <translation>Nieokreślony</translation>
    </message>
    <message id="NetworkKindAny">
        <source>Any</source>
        <translation>Dowolny</translation>
    </message>
    <message id="NetworkKindInfrastructure">
        <source>Infrastructure</source>
        <translation>Infrastruktura</translation>
    </message>
    <message id="NetworkKindAdhoc">
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="NetworksConnectivityLevelLocalAccess">
        <source>Local access</source>
        <translation>Dostęp lokalny</translation>
    </message>
    <message id="NetworksConnectivityLevelConstrainedInternetAccess">
        <source>Limited internet access</source>
        <translation>Ograniczony dostęp do internetu</translation>
    </message>
    <message id="NetworksConnectivityLevelInternetAccess">
        <source>Internet access</source>
        <translation>Dostęp do internetu</translation>
    </message>
    <message id="NetworksConnectivityLevelNoAccess">
        <source>No access</source>
        <translation>Brak dostępu</translation>
    </message>
    <message id="NetworkInterfaceEthernetInterface">
        <source>Ethernet interface</source>
        <translation>Interfejs Ethernet</translation>
    </message>
    <message id="NetworkInterfaceTokenRingInterface">
        <source>Token Ring interface</source>
        <translation>Interfejs Token Ring</translation>
    </message>
    <message id="NetworkInterfaceNetworkInterface">
        <source>network interface</source>
        <translation>interfejs sieciowy</translation>
    </message>
    <message id="NetworkInterfaceSoftwareLoopbackInterface">
        <source>Software loopback interface</source>
        <translation>Programowy interfejs pętli zwrotnej</translation>
    </message>
    <message id="NetworkInterfaceWirelessNetworkInterface">
        <source>wireless network interface</source>
        <translation>bezprzewodowy interfejs sieciowy</translation>
    </message>
    <message id="NetworkInterfaceTunnelEncapsulationInterface">
        <source>Tunnel encapsulation interface</source>
        <translation>Interfejs enkapsulacji tunelowej</translation>
    </message>
    <message id="NetworkInterfaceHighPerformance">
        <source>high-performance serial bus</source>
        <translation>wydajna magistrala szeregowa</translation>
    </message>
    <message id="NetworkInterfaceOtherInterface">
        <source>Other interface</source>
        <translation>Inny interfejs</translation>
    </message>
    <message id="TimeDateSingleLetterDay">
        <source>d</source>
        <translation>d</translation>
    </message>
    <message id="TimeDateSingleLetterHour">
        <source>h</source>
        <translation>godz.</translation>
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
        <translation>poza zasięgiem</translation>
    </message>
    <message id="NetworksHiddenLabel">
        <source>hidden</source>
        <translation>ukryta</translation>
    </message>
</context>
</TS>
