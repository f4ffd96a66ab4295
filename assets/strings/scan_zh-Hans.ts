<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>正在搜索 Wi-Fi 适配器…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>正在搜索网络…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane 无权使用 Wi-Fi 适配器。请在系统设置中允许此应用访问 Wi-Fi，然后重新启动 Tolvane。</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Wi-Fi 访问被拒绝</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>系统不允许 Tolvane 使用 Wi-Fi 适配器。请确认 NetworkManager 正在运行，并且您的用户可以管理网络连接。</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Wi-Fi 适配器不可用</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>由于未知原因，Tolvane 无法访问 Wi-Fi 适配器。请确认 NetworkManager 正在运行。</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>无法访问 Wi-Fi 适配器</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>您的系统缺少 Tolvane 使用 Wi-Fi 适配器所需的更新。请安装最新的系统更新，然后重新启动 Tolvane。</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>需要系统更新</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>未找到可用的 Wi-Fi 适配器。请确认适配器已插入并已启用。</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>没有 Wi-Fi 适配器</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane 无权读取或切换无线电。请允许此应用访问无线电，然后重试。</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>无线电访问被拒绝</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>系统不允许 Tolvane 读取或切换无线电 (rfkill)。</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>无线电访问不可用</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>由于未知原因，Tolvane 无法读取无线电的状态。</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>无线电状态未知</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi 已关闭。</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi 已关闭</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi 被硬件开关、组合键或固件阻止。请在那里将其打开，然后重试。</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi 被阻止</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>无法读取 Wi-Fi 无线电的状态。</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Wi-Fi 状态未知</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane 无权连接到此网络。您的用户可能没有更改网络连接的权限。</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>密码不正确。</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>网络不可用。它可能超出范围，或者隐藏网络的名称不正确。</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>网络未及时响应。</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>此网络使用 Tolvane 无法设置的登录方式，例如企业 (802.1X) 身份验证。请通过系统的网络设置连接。</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>无法建立连接。</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>关闭应用</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>打开 Wi-Fi</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
