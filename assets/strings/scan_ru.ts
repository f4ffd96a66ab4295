<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Поиск адаптеров Wi-Fi…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>Поиск сетей…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane не разрешено использовать адаптер Wi-Fi. Разрешите этому приложению доступ к Wi-Fi в параметрах системы и снова запустите Tolvane.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Доступ к Wi-Fi запрещён</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>Система не позволяет Tolvane использовать адаптер Wi-Fi. Убедитесь, что NetworkManager запущен и вашему пользователю разрешено управлять сетевыми подключениями.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Адаптер Wi-Fi недоступен</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>Tolvane не может связаться с адаптером Wi-Fi по неизвестной причине. Убедитесь, что NetworkManager запущен.</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Адаптер Wi-Fi не отвечает</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>В системе нет обновления, которое нужно Tolvane для работы с адаптером Wi-Fi. Установите последние обновления системы и снова запустите Tolvane.</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>Требуется обновление системы</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>Пригодный адаптер Wi-Fi не найден. Убедитесь, что адаптер подключён и включён.</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>Нет адаптера Wi-Fi</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane не разрешено читать и переключать беспроводные радиомодули. Разрешите этому приложению доступ к радиомодулям и повторите попытку.</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>Доступ к радиомодулю запрещён</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>Система не позволяет Tolvane читать и переключать беспроводные радиомодули (rfkill).</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>Доступ к радиомодулю недоступен</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>Tolvane не может прочитать состояние беспроводных радиомодулей по неизвестной причине.</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>Состояние радиомодуля неизвестно</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi выключен.</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi выключен</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi заблокирован аппаратным переключателем, сочетанием клавиш или прошивкой. Включите его там и повторите попытку.</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi заблокирован</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Не удаётся прочитать состояние радиомодуля Wi-Fi.</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Состояние Wi-Fi неизвестно</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane не разрешено подключаться к этой сети. Возможно, у вашего пользователя нет права изменять сетевые подключения.</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>Сеть недоступна. Возможно, она вне зоны действия или имя скрытой сети указано неверно.</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>Сеть не ответила вовремя.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>Эта сеть использует способ входа, который Tolvane не умеет настраивать, например корпоративную проверку подлинности (802.1X). Подключитесь через сетевые параметры системы.</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>Не удалось установить подключение.</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>Сменить</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Включить Wi-Fi</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
