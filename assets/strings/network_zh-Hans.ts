<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NetworkAuthenticationNone">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="NetworkAuthenticationUnknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="NetworkTypeUnspecified">
        <source>Unspecified</source>
        <translation>未指定</translation>
    </message>
    <message id="NetworkKindAny">
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message id="NetworkKindInfrastructure">
        <source>Infrastructure</source>
        <translation>基础结构</translation>
    </message>
    <message id="NetworkKindAdhoc">
        <source>Ad hoc</source>
        <translation>临时 (Ad hoc)</translation>
    </message>
    <message id="NetworksConnectivityLevelLocalAccess">
        <source>Local access</source>
        <translation>本地访问</translation>
    </message>
    <message id="NetworksConnectivityLevelConstrainedInternetAccess">
        <source>Limited internet access</source>
        <translation>受限的 Internet 访问</translation>
    </message>
    <message id="NetworksConnectivityLevelInternetAccess">
        <source>Internet access</source>
        <translation>Internet 访问</translation>
    </message>
    <message id="NetworksConnectivityLevelNoAccess">
        <source>No access</source>
        <translation>无访问</translation>
    </message>
    <message id="NetworkInterfaceEthernetInterface">
        <source>Ethernet interface</source>
        <translation>以太网接口</translation>
    </message>
    <message id="NetworkInterfaceTokenRingInterface">
        <source>Token Ring interface</source>
        <translation>令牌环接口</translation>
    </message>
    <message id="NetworkInterfaceNetworkInterface">
        <source>network interface</source>
        <translation>网络接口</translation>
    </message>
    <message id="NetworkInterfaceSoftwareLoopbackInterface">
        <source>Software loopback interface</source>
        <translation>软件环回接口</translation>
    </message>
    <message id="NetworkInterfaceWirelessNetworkInterface">
        <source>wireless network interface</source>
        <translation>无线网络接口</translation>
    </message>
    <message id="NetworkInterfaceTunnelEncapsulationInterface">
        <source>Tunnel encapsulation interface</source>
        <translation>隧道封装接口</translation>
    </message>
    <message id="NetworkInterfaceHighPerformance">
        <source>high-performance serial bus</source>
        <translation>高性能串行总线</translation>
    </message>
    <message id="NetworkInterfaceOtherInterface">
        <source>Other interface</source>
        <translation>其他接口</translation>
    </message>
    <message id="TimeDateSingleLetterDay">
        <source>d</source>
        <translation>天</translation>
    </message>
    <message id="TimeDateSingleLetterHour">
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message id="TimeDateSingleLetterMinute">
        <source>m</source>
        <translation>分</translation>
    </message>
    <message id="TimeDateSingleLetterSecond">
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message id="NetworksOutOfRangeLabel">
        <source>out of range</source>
        <translation>超出范围</translation>
    </message>
    <message id="NetworksHiddenLabel">
        <source>hidden</source>
        <translation>隐藏</translation>
    </message>
</context>
</TS>
