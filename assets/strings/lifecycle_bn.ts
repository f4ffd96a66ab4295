<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="NavigationTabDisconnected">
        <source>Not connected</source>
        <translation>সংযুক্ত নয়</translation>
    </message>
    <message id="NavigationTabConnected">
        <source>Connected</source>
        <translation>সংযুক্ত</translation>
    </message>
    <message id="ConnectedDetailsBandwidthErrorMessage">
        <source>The channel width cannot be read on this system, so the graph assumes 20 MHz for every network.</source>
        <translation>এই সিস্টেমে চ্যানেলের প্রস্থ পড়া যায় না, তাই গ্রাফ প্রতিটি নেটওয়ার্কের জন্য ২০ MHz ধরে নেয়।</translation>
    </message>
    <message id="ChannelPaneRatingNotAvailableHeader">
        <source>Rating not available</source>
        <translation>রেটিং পাওয়া যাচ্ছে না</translation>
    </message>
    <message id="ChannelPaneRecommendHeader">
        <source>Recommended channels</source>
        <translation>প্রস্তাবিত চ্যানেল</translation>
    </message>
    <message id="NetworkListAvailableNetworks">
        <source>Available networks</source>
        <translation>উপলব্ধ নেটওয়ার্ক</translation>
    </message>
    <message id="NetworkListNoNetworksFound">
        <source>No networks found</source>
        <translation>কোনো নেটওয়ার্ক পাওয়া যায়নি</translation>
    </message>
    <message id="MessageBoxChangelogTitle">
        <source>What's new in version</source>
        <translation>নতুন যা আছে, সংস্করণ</translation>
    </message>
    <message id="MessageBoxChangelogContent">
        <source>Tolvane has been updated. See the list of changes, or read about the app under</source>
        <translation>Tolvane হালনাগাদ হয়েছে। পরিবর্তনের তালিকা দেখুন, অথবা অ্যাপ সম্পর্কে পড়ুন এখানে:</translation>
    </message>
    <message id="MessageBoxButtonDismiss">
        <source>Dismiss</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="MessageBoxOtherRegion1">
        <source>With "All" every channel is shown, also channels that are not allowed where you are.</source>
        <translation>"সব" বেছে নিলে সব চ্যানেল দেখানো হয়, এমনকি যেগুলো আপনার এলাকায় অনুমোদিত নয় সেগুলোও।</translation>
    </message>
    <message id="MessageBoxOtherRegion2">
        <source>The recommended channel may then be one that your access point must not use.</source>
        <translation>তখন প্রস্তাবিত চ্যানেলটি এমন হতে পারে যা আপনার অ্যাক্সেস পয়েন্টের ব্যবহার করা উচিত নয়।</translation>
    </message>
    <message id="MessageBoxOtherRegionTitle">
        <source>All channels</source>
        <translation>সব চ্যানেল</translation>
    </message>
    <message id="StatusBarApplyingFilters">
        <source>Applying filters</source>
        <translation>ফিল্টার প্রয়োগ করা হচ্ছে</translation>
    </message>
    <message id="StatusBarRemovingFilters">
        <source>Removing filters</source>
        <translation>ফিল্টার সরানো হচ্ছে</translation>
    </message>
    <message id="ConnectNetworkSsidPlaceholderText">
        <source>Network name (SSID)</source>
        <translation>নেটওয়ার্কের নাম (SSID)</translation>
    </message>
    <message id="MessageBoxChangeColorThemeTitle">
        <source>The new colours apply when the app starts again.</source>
        <translation>অ্যাপটি আবার চালু হলে নতুন রং প্রযোজ্য হবে।</translation>
    </message>
    <message id="AboutWiFiBackendLabel">
        <source>Wi-Fi:</source>
        <translation>Wi-Fi:</translation>
    </message>
</context>
</TS>
