<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Wi-Fi bağdaştırıcıları aranıyor…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Ağlar aranıyor…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane'in Wi-Fi bağdaştırıcısını kullanma izni yok. Sistem ayarlarında bu uygulamaya Wi-Fi erişimi verin, ardından Tolvane'i yeniden başlatın.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Wi-Fi erişimi reddedildi</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>Sistem, Tolvane'in Wi-Fi bağdaştırıcısını kullanmasına izin vermiyor. NetworkManager'ın çalıştığından ve kullanıcınızın ağ bağlantılarını yönetebildiğinden emin olun.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Wi-Fi bağdaştırıcısı kullanılamıyor</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane bilinmeyen bir nedenle Wi-Fi bağdaştırıcısına ulaşamıyor. NetworkManager'ın çalıştığından emin olun.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Wi-Fi bağdaştırıcısına ulaşılamıyor</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>Sisteminizde, Tolvane'in Wi-Fi bağdaştırıcısını kullanması için gereken bir güncelleme eksik. En son sistem güncellemelerini yükleyip Tolvane'i yeniden başlatın.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>Sistem güncellemesi gerekli</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>Kullanılabilir bir Wi-Fi bağdaştırıcısı bulunamadı. Bağdaştırıcının takılı ve etkin olduğundan emin olun.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>Wi-Fi bağdaştırıcısı yok</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane'in kablosuz radyoları okuma veya açıp kapatma izni yok. Bu uygulamaya radyo erişimi verin ve yeniden deneyin.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Radyo erişimi reddedildi</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>Sistem, Tolvane'in kablosuz radyoları okumasına veya açıp kapatmasına izin vermiyor (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Radyo erişimi kullanılamıyor</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane bilinmeyen bir nedenle kablosuz radyoların durumunu okuyamıyor.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Radyo durumu bilinmiyor</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi kapalı.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi kapalı</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi bir donanım anahtarı, bir tuş birleşimi veya ürün yazılımı tarafından engellendi. Oradan açın ve yeniden deneyin.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi engellendi</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Wi-Fi radyosunun durumu okunamıyor.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Wi-Fi durumu bilinmiyor</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane'in bu ağa bağlanma izni yok. Kullanıcınızın ağ bağlantılarını değiştirme izni olmayabilir.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>Parola doğru değil.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>Ağ kullanılamıyor. Menzil dışında olabilir veya gizli ağın adı doğru değil.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>Ağ zamanında yanıt vermedi.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>Bu ağ, Tolvane'in ayarlayamadığı bir oturum açma yöntemi kullanıyor; örneğin kurumsal (802.1X) kimlik doğrulama. Sisteminizin ağ ayarlarından bağlanın.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>Bağlantı kurulamadı.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>Uygulamayı kapat</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Wi-Fi'yi aç</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
