<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>模拟网络 — 未找到 Wi-Fi 适配器</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane 未通过 NetworkManager 或内核找到任何 Wi-Fi 设备，因此显示一栋内置的示例建筑。这些网络都不是真实的，也不会为它们在网上查询任何内容。请连接 Wi-Fi 适配器后重新启动 Tolvane，或使用 TOLVANE_WIFI=networkmanager 或 TOLVANE_WIFI=nl80211 选择后端。</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>模拟网络 — 由 TOLVANE_WIFI 选择</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI 要求模拟：这些网络都不是真实的，也不会为它们在网上查询任何内容。若要查看你自己的 Wi-Fi，请不带 TOLVANE_WIFI 启动 Tolvane，或使用 TOLVANE_WIFI=networkmanager 或 TOLVANE_WIFI=nl80211 启动。</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager 未运行</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager 没有响应</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager 正在启动</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>此处没有 NetworkManager：Tolvane 通过内核读取 Wi-Fi，而内核扫描需要 NetworkManager 或 CAP_NET_ADMIN。</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>显示的是最后找到的网络；在此问题解决之前不会刷新。</translation>
    </message>
</context>
</TS>
