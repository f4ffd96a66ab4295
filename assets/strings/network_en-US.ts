<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="NetworkAuthenticationNone">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="NetworkAuthenticationUnknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="NetworkTypeUnspecified">
        <source>Unspecified</source>
        <translation>Unspecified</translation>
    </message>
    <message id="NetworkKindAny">
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message id="NetworkKindInfrastructure">
        <source>Infrastructure</source>
        <translation>Infrastructure</translation>
    </message>
    <message id="NetworkKindAdhoc">
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message id="NetworksConnectivityLevelLocalAccess">
        <source>Local access</source>
        <translation>Local access</translation>
    </message>
    <message id="NetworksConnectivityLevelConstrainedInternetAccess">
        <source>Limited internet access</source>
        <translation>Limited internet access</translation>
    </message>
    <message id="NetworksConnectivityLevelInternetAccess">
        <source>Internet access</source>
        <translation>Internet access</translation>
    </message>
    <message id="NetworksConnectivityLevelNoAccess">
        <source>No access</source>
        <translation>No access</translation>
    </message>
    <message id="NetworkInterfaceEthernetInterface">
        <source>Ethernet interface</source>
        <translation>Ethernet interface</translation>
    </message>
    <message id="NetworkInterfaceTokenRingInterface">
        <source>Token Ring interface</source>
        <translation>Token Ring interface</translation>
    </message>
    <message id="NetworkInterfaceNetworkInterface">
        <source>network interface</source>
        <translation>network interface</translation>
    </message>
    <message id="NetworkInterfaceSoftwareLoopbackInterface">
        <source>Software loopback interface</source>
        <translation>Software loopback interface</translation>
    </message>
    <message id="NetworkInterfaceWirelessNetworkInterface">
        <source>wireless network interface</source>
        <translation>wireless network interface</translation>
    </message>
    <message id="NetworkInterfaceTunnelEncapsulationInterface">
        <source>Tunnel encapsulation interface</source>
        <translation>Tunnel encapsulation interface</translation>
    </message>
    <message id="NetworkInterfaceHighPerformance">
        <source>high-performance serial bus</source>
        <translation>high-performance serial bus</translation>
    </message>
    <message id="NetworkInterfaceOtherInterface">
        <source>Other interface</source>
        <translation>Other interface</translation>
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
        <translation>m</translation>
    </message>
    <message id="TimeDateSingleLetterSecond">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="NetworksOutOfRangeLabel">
        <source>out of range</source>
        <translation>out of range</translation>
    </message>
    <message id="NetworksHiddenLabel">
        <source>hidden</source>
        <translation>hidden</translation>
    </message>
</context>
</TS>
