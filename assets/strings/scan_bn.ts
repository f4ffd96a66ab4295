<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiStatusInfoMessageSearchingAdapters">
        <source>Searching for Wi-Fi adapters…</source>
        <translation>Wi-Fi অ্যাডাপ্টার খোঁজা হচ্ছে…</translation>
    </message>
    <message id="WiFiStatusInfoMessageSearchingNetworks">
        <source>Searching for networks…</source>
        <translation>নেটওয়ার্ক খোঁজা হচ্ছে…</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUser">
        <source>Tolvane may not use the Wi-Fi adapter. Allow access to Wi-Fi for this app in your system settings, then start Tolvane again.</source>
        <translation>Tolvane এর Wi-Fi অ্যাডাপ্টার ব্যবহারের অনুমতি নেই। সিস্টেম সেটিংসে এই অ্যাপকে Wi-Fi অ্যাক্সেসের অনুমতি দিন, তারপর Tolvane আবার চালু করুন।</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUserTitle">
        <source>Wi-Fi access denied</source>
        <translation>Wi-Fi অ্যাক্সেস প্রত্যাখ্যাত</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystem">
        <source>The system does not let Tolvane use the Wi-Fi adapter. Make sure NetworkManager is running and that your user may control network connections.</source>
        <translation>সিস্টেম Tolvane কে Wi-Fi অ্যাডাপ্টার ব্যবহার করতে দিচ্ছে না। NetworkManager চলছে কি না এবং আপনার ব্যবহারকারী নেটওয়ার্ক সংযোগ নিয়ন্ত্রণ করতে পারে কি না তা দেখুন।</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedSystemTitle">
        <source>Wi-Fi adapter not available</source>
        <translation>Wi-Fi অ্যাডাপ্টার পাওয়া যাচ্ছে না</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecified">
        <source>Tolvane cannot reach the Wi-Fi adapter for an unknown reason. Check that NetworkManager is running.</source>
        <translation>অজানা কারণে Tolvane Wi-Fi অ্যাডাপ্টারে পৌঁছাতে পারছে না। NetworkManager চলছে কি না দেখুন।</translation>
    </message>
    <message id="MessageBoxAdapterAccessDeniedUnspecifiedTitle">
        <source>Wi-Fi adapter not reachable</source>
        <translation>Wi-Fi অ্যাডাপ্টারে পৌঁছানো যাচ্ছে না</translation>
    </message>
    <message id="MessageBoxUpdateWindows10Notice">
        <source>Your system is missing an update that Tolvane needs to use the Wi-Fi adapter. Install the latest system updates and start Tolvane again.</source>
        <translation>Wi-Fi অ্যাডাপ্টার ব্যবহারের জন্য Tolvane এর যে হালনাগাদ দরকার তা আপনার সিস্টেমে নেই। সর্বশেষ সিস্টেম হালনাগাদ ইনস্টল করে Tolvane আবার চালু করুন।</translation>
    </message>
    <message id="MessageBoxUpdateWindows10NoticeTitle">
        <source>System update needed</source>
        <translation>সিস্টেম হালনাগাদ দরকার</translation>
    </message>
    <message id="MessageBoxNoAdapterNoPrimary">
        <source>No usable Wi-Fi adapter was found. Check that the adapter is plugged in and enabled.</source>
        <translation>ব্যবহারযোগ্য কোনো Wi-Fi অ্যাডাপ্টার পাওয়া যায়নি। অ্যাডাপ্টারটি লাগানো ও চালু আছে কি না দেখুন।</translation>
    </message>
    <message id="MessageBoxNoAdapterTitle">
        <source>No Wi-Fi adapter</source>
        <translation>কোনো Wi-Fi অ্যাডাপ্টার নেই</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUser">
        <source>Tolvane may not read or switch the wireless radios. Allow radio access for this app, then try again.</source>
        <translation>Tolvane এর ওয়্যারলেস রেডিও পড়া বা চালু-বন্ধ করার অনুমতি নেই। এই অ্যাপকে রেডিও অ্যাক্সেসের অনুমতি দিয়ে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedUserTitle">
        <source>Radio access denied</source>
        <translation>রেডিও অ্যাক্সেস প্রত্যাখ্যাত</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystem">
        <source>The system does not let Tolvane read or switch the wireless radios (rfkill).</source>
        <translation>সিস্টেম Tolvane কে ওয়্যারলেস রেডিও পড়তে বা চালু-বন্ধ করতে দিচ্ছে না (rfkill)।</translation>
    </message>
    <message id="MessageBoxRadioAccessDeniedSystemTitle">
        <source>Radio access not available</source>
        <translation>রেডিও অ্যাক্সেস পাওয়া যাচ্ছে না</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecified">
        <source>Tolvane cannot read the state of the wireless radios for an unknown reason.</source>
        <translation>অজানা কারণে Tolvane ওয়্যারলেস রেডিওর অবস্থা পড়তে পারছে না।</translation>
    </message>
    <message id="MessageBoxRadioAccessUnspecifiedTitle">
        <source>Radio state unknown</source>
        <translation>রেডিওর অবস্থা অজানা</translation>
    </message>
    <message id="MessageBoxRadioStateOff">
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi বন্ধ আছে।</translation>
    </message>
    <message id="MessageBoxRadioStateOffTitle">
        <source>Wi-Fi is off</source>
        <translation>Wi-Fi বন্ধ</translation>
    </message>
    <message id="MessageBoxRadioStateDisabled">
        <source>Wi-Fi is blocked by a hardware switch, a key combination or the firmware. Switch it on there, then try again.</source>
        <translation>Wi-Fi একটি হার্ডওয়্যার সুইচ, কী-সমন্বয় বা ফার্মওয়্যার দিয়ে আটকানো। সেখানে এটি চালু করে আবার চেষ্টা করুন।</translation>
    </message>
    <message id="MessageBoxRadioStateDisabledTitle">
        <source>Wi-Fi is blocked</source>
        <translation>Wi-Fi আটকানো</translation>
    </message>
    <message id="MessageBoxRadioStateUnknown">
        <source>The state of the Wi-Fi radio cannot be read.</source>
        <translation>Wi-Fi রেডিওর অবস্থা পড়া যাচ্ছে না।</translation>
    </message>
    <message id="MessageBoxRadioStateUnknownTitle">
        <source>Wi-Fi state unknown</source>
        <translation>Wi-Fi এর অবস্থা অজানা</translation>
    </message>
    <message id="MessageBoxConnectNetworkTitle">
        <source>Connection failed</source>
        <translation>সংযোগ ব্যর্থ</translation>
    </message>
    <message id="MessageBoxConnectNetworkAccessRevoked">
        <source>Tolvane is not allowed to connect to this network. Your user may lack the permission to change network connections.</source>
        <translation>Tolvane এর এই নেটওয়ার্কে সংযোগের অনুমতি নেই। আপনার ব্যবহারকারীর হয়তো নেটওয়ার্ক সংযোগ বদলানোর অনুমতি নেই।</translation>
    </message>
    <message id="MessageBoxConnectNetworkInvalidCredential">
        <source>The password is not correct.</source>
        <translation>পাসওয়ার্ডটি সঠিক নয়।</translation>
    </message>
    <message id="MessageBoxConnectNetworkNetworkNotAvailable">
        <source>The network is not available. It may be out of range, or the name of the hidden network is not correct.</source>
        <translation>নেটওয়ার্কটি পাওয়া যাচ্ছে না। এটি হয়তো সীমার বাইরে, অথবা লুকানো নেটওয়ার্কের নাম সঠিক নয়।</translation>
    </message>
    <message id="MessageBoxConnectNetworkTimeout">
        <source>The network did not answer in time.</source>
        <translation>নেটওয়ার্কটি সময়মতো সাড়া দেয়নি।</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnsupportedProtocol">
        <source>This network uses a sign-in method that Tolvane cannot set up, such as enterprise (802.1X) authentication. Connect to it from your system's network settings.</source>
        <translation>এই নেটওয়ার্ক এমন একটি সাইন-ইন পদ্ধতি ব্যবহার করে যা Tolvane সেট আপ করতে পারে না, যেমন এন্টারপ্রাইজ (802.1X) প্রমাণীকরণ। আপনার সিস্টেমের নেটওয়ার্ক সেটিংস থেকে সংযোগ করুন।</translation>
    </message>
    <message id="MessageBoxConnectNetworkUnspecifiedConnectError">
        <source>The connection could not be made.</source>
        <translation>সংযোগ স্থাপন করা যায়নি।</translation>
    </message>
    <message id="MessageBoxButtonCloseApp">
        <source>Close app</source>
        <translation>অ্যাপ বন্ধ করুন</translation>
    </message>
    <message id="MessageBoxButtonTryAgain">
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="MessageBoxButtonUse">
        <source>Use</source>
        <translation>ব্যবহার করুন</translation>
    </message>
    <message id="MessageBoxButtonChange">
        <source>Change</source>
        <translation>বদলান</translation>
    </message>
    <message id="MessageBoxButtonTurnWifiOn">
        <source>Turn Wi-Fi on</source>
        <translation>Wi-Fi চালু করুন</translation>
    </message>
    <message id="MessageBoxButtonTryReconnect">
        <source>Try again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="MessageBoxButtonClose">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
</TS>
