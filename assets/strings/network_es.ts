<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NetworkAuthenticationNone">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="NetworkAuthenticationUnknown">
        <source>Unknown</source>
        <translation>Desconocida</translation>
    </message>
    <message id="NetworkTypeUnspecified">
        <source>Unspecified</source>
        <translation>Sin especificar</translation>
    </message>
    <message id="NetworkKindAny">
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message id="NetworkKindInfrastructure">
        <source>Infrastructure</source>
        <translation>Infraestructura</translation>
    </message>
    <message id="NetworkKindAdhoc">
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="NetworksConnectivityLevelLocalAccess">
        <source>Local access</source>
        <translation>Acceso local</translation>
    </message>
    <message id="NetworksConnectivityLevelConstrainedInternetAccess">
        <source>Limited internet access</source>
        <translation>Acceso a Internet limitado</translation>
    </message>
    <message id="NetworksConnectivityLevelInternetAccess">
        <source>Internet access</source>
        <translation>Acceso a Internet</translation>
    </message>
    <message id="NetworksConnectivityLevelNoAccess">
        <source>No access</source>
        <translation>Sin acceso</translation>
    </message>
    <message id="NetworkInterfaceEthernetInterface">
        <source>Ethernet interface</source>
        <translation>Interfaz Ethernet</translation>
    </message>
    <message id="NetworkInterfaceTokenRingInterface">
        <source>Token Ring interface</source>
        <translation>Interfaz Token Ring</translation>
    </message>
    <message id="NetworkInterfaceNetworkInterface">
        <source>network interface</source>
        <translation>interfaz de red</translation>
    </message>
    <message id="NetworkInterfaceSoftwareLoopbackInterface">
        <source>Software loopback interface</source>
        <translation>Interfaz de bucle invertido por software</translation>
    </message>
    <message id="NetworkInterfaceWirelessNetworkInterface">
        <source>wireless network interface</source>
        <translation>interfaz de red inalámbrica</translation>
    </message>
    <message id="NetworkInterfaceTunnelEncapsulationInterface">
        <source>Tunnel encapsulation interface</source>
        <translation>Interfaz de encapsulación de túnel</translation>
    </message>
    <message id="NetworkInterfaceHighPerformance">
        <source>high-performance serial bus</source>
        <translation>bus serie de alto rendimiento</translation>
    </message>
    <message id="NetworkInterfaceOtherInterface">
        <source>Other interface</source>
        <translation>Otra interfaz</translation>
    </message>
    <message id="TimeDateSingleLetterDay">
        <source>d</source>
        <translation>d</translation>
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
        <translation>fuera de alcance</translation>
    </message>
    <message id="NetworksHiddenLabel">
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
</context>
</TS>
