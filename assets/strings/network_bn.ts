<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NetworkAuthenticationNone">
        <source>None</source>
        <translation>কিছু নেই</translation>
    </message>
    <message id="NetworkAuthenticationUnknown">
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
    <message id="NetworkTypeUnspecified">
        <source>Unspecified</source>
        <translation>অনির্দিষ্ট</translation>
    </message>
    <message id="NetworkKindAny">
        <source>Any</source>
        <translation>যেকোনো</translation>
    </message>
    <message id="NetworkKindInfrastructure">
        <source>Infrastructure</source>
        <translation>ইনফ্রাস্ট্রাকচার</translation>
    </message>
    <message id="NetworkKindAdhoc">
        <source>Ad hoc</source>
        <translation>অ্যাড হক</translation>
    </message>
    <message id="NetworksConnectivityLevelLocalAccess">
        <source>Local access</source>
        <translation>স্থানীয় অ্যাক্সেস</translation>
    </message>
    <message id="NetworksConnectivityLevelConstrainedInternetAccess">
        <source>Limited internet access</source>
        <translation>সীমিত ইন্টারনেট অ্যাক্সেস</translation>
    </message>
    <message id="NetworksConnectivityLevelInternetAccess">
        <source>Internet access</source>
        <translation>ইন্টারনেট অ্যাক্সেস</translation>
    </message>
    <message id="NetworksConnectivityLevelNoAccess">
        <source>No access</source>
        <translation>কোনো অ্যাক্সেস নেই</translation>
    </message>
    <message id="NetworkInterfaceEthernetInterface">
        <source>Ethernet interface</source>
        <translation>ইথারনেট ইন্টারফেস</translation>
    </message>
    <message id="NetworkInterfaceTokenRingInterface">
        <source>Token Ring interface</source>
        <translation>টোকেন রিং ইন্টারফেস</translation>
    </message>
    <message id="NetworkInterfaceNetworkInterface">
        <source>network interface</source>
        <translation>নেটওয়ার্ক ইন্টারফেস</translation>
    </message>
    <message id="NetworkInterfaceSoftwareLoopbackInterface">
        <source>Software loopback interface</source>
        <translation>সফটওয়্যার লুপব্যাক ইন্টারফেস</translation>
    </message>
    <message id="NetworkInterfaceWirelessNetworkInterface">
        <source>wireless network interface</source>
        <translation>ওয়্যারলেস নেটওয়ার্ক ইন্টারফেস</translation>
    </message>
    <message id="NetworkInterfaceTunnelEncapsulationInterface">
        <source>Tunnel encapsulation interface</source>
        <translation>টানেল এনক্যাপসুলেশন ইন্টারফেস</translation>
    </message>
    <message id="NetworkInterfaceHighPerformance">
        <source>high-performance serial bus</source>
        <translation>উচ্চ-ক্ষমতার সিরিয়াল বাস</translation>
    </message>
    <message id="NetworkInterfaceOtherInterface">
        <source>Other interface</source>
        <translation>অন্য ইন্টারফেস</translation>
    </message>
    <message id="TimeDateSingleLetterDay">
        <source>d</source>
        <translation>দি</translation>
    </message>
    <message id="TimeDateSingleLetterHour">
        <source>h</source>
        <translation>ঘ</translation>
    </message>
    <message id="TimeDateSingleLetterMinute">
        <source>m</source>
        <translation>মি</translation>
    </message>
    <message id="TimeDateSingleLetterSecond">
        <source>s</source>
        <translation>সে</translation>
    </message>
    <message id="NetworksOutOfRangeLabel">
        <source>out of range</source>
        <translation>সীমার বাইরে</translation>
    </message>
    <message id="NetworksHiddenLabel">
        <source>hidden</source>
        <translation>লুকানো</translation>
    </message>
</context>
</TS>
