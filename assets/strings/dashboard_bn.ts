<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="CommandBarBuzzerOn">
        <source>Buzzer on</source>
        <translation>বাজার চালু</translation>
    </message>
    <message id="CommandBarBuzzerOff">
        <source>Buzzer off</source>
        <translation>বাজার বন্ধ</translation>
    </message>
    <message id="CommandBarDashboardModeLinkSpeed">
        <source>Link speed</source>
        <translation>লিংক গতি</translation>
    </message>
    <message id="CommandBarDashboardModeState">
        <source>Score</source>
        <translation>স্কোর</translation>
    </message>
    <message id="CommandBarHelpBadLinkSpeed">
        <source>The outbound rate is shown in the circle, the inbound rate below it. A low outbound rate compared with the inbound rate points to a weak or crowded connection.</source>
        <translation>পাঠানোর গতি বৃত্তের ভেতরে দেখানো হয়, গ্রহণের গতি তার নিচে। গ্রহণের গতির তুলনায় পাঠানোর গতি কম হলে বোঝা যায় সংযোগটি দুর্বল বা ভিড়ে ঠাসা।</translation>
    </message>
    <message id="CommandBarHelpCanBeImproved">
        <source>The score falls for weak signal, no internet access, an open network and a channel that a better one would beat. The marked symbols show what costs points.</source>
        <translation>দুর্বল সিগন্যাল, ইন্টারনেট অ্যাক্সেস না থাকা, উন্মুক্ত নেটওয়ার্ক এবং এমন চ্যানেল যার চেয়ে ভালো চ্যানেল আছে—এসবে স্কোর কমে। চিহ্নিত প্রতীকগুলো দেখায় কোথায় পয়েন্ট কাটা যাচ্ছে।</translation>
    </message>
    <message id="CommandBarShowMoreDataShowMore">
        <source>Show more</source>
        <translation>আরও দেখান</translation>
    </message>
    <message id="CommandBarShowMoreDataShowLess">
        <source>Show less</source>
        <translation>কম দেখান</translation>
    </message>
    <message id="CommandBarViewGraphMomentary">
        <source>Momentary</source>
        <translation>তাৎক্ষণিক</translation>
    </message>
    <message id="CommandBarViewGraphOverTime">
        <source>Over time</source>
        <translation>সময়ের সাথে</translation>
    </message>
    <message id="ConnectNetworkSsidHiddenPlaceholderText">
        <source>Name of the hidden network</source>
        <translation>লুকানো নেটওয়ার্কের নাম</translation>
    </message>
    <message id="ConnectedDashboardImproved">
        <source>Connection score</source>
        <translation>সংযোগ স্কোর</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv4">
        <source>Local IPv4 address</source>
        <translation>স্থানীয় IPv4 ঠিকানা</translation>
    </message>
    <message id="ConnectedDetailsLocalIpv6">
        <source>Local IPv6 address</source>
        <translation>স্থানীয় IPv6 ঠিকানা</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv4">
        <source>Public IPv4 address</source>
        <translation>পাবলিক IPv4 ঠিকানা</translation>
    </message>
    <message id="ConnectedDetailsPublicIpv6">
        <source>Public IPv6 address</source>
        <translation>পাবলিক IPv6 ঠিকানা</translation>
    </message>
    <message id="MessageBoxDisplayErrorTitle">
        <source>Display</source>
        <translation>ডিসপ্লে</translation>
    </message>
    <message id="MessageBoxDisplayStayOnError">
        <source>The display cannot be kept on: the desktop's screen saver did not take the request.</source>
        <translation>ডিসপ্লে চালু রাখা যাচ্ছে না: ডেস্কটপের স্ক্রিন সেভার অনুরোধটি গ্রহণ করেনি।</translation>
    </message>
    <message id="MessageBoxDisplayStayOffError">
        <source>The display could not be given back to the screen saver. It stays on until the app is closed.</source>
        <translation>ডিসপ্লেটি স্ক্রিন সেভারের কাছে ফিরিয়ে দেওয়া যায়নি। অ্যাপ বন্ধ না হওয়া পর্যন্ত এটি চালু থাকবে।</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarning">
        <source>With a limit, only the strongest networks of each channel are processed. Networks beyond the limit are missing from the list, the graph and the channel rating.</source>
        <translation>সীমা থাকলে প্রতিটি চ্যানেলের শুধু সবচেয়ে শক্তিশালী নেটওয়ার্কগুলো প্রক্রিয়া করা হয়। সীমার বাইরের নেটওয়ার্কগুলো তালিকা, গ্রাফ ও চ্যানেল রেটিং থেকে বাদ পড়ে।</translation>
    </message>
    <message id="MessageBoxProcessedNetworksWarningTitle">
        <source>Networks per channel</source>
        <translation>প্রতি চ্যানেলে নেটওয়ার্ক</translation>
    </message>
    <message id="NavigationTabConnecting">
        <source>Connecting</source>
        <translation>সংযোগ হচ্ছে</translation>
    </message>
    <message id="StatusBarHidingEncryption">
        <source>Hiding short security labels</source>
        <translation>ছোট নিরাপত্তা লেবেল লুকানো হচ্ছে</translation>
    </message>
    <message id="StatusBarShowingEncryption">
        <source>Showing short security labels</source>
        <translation>ছোট নিরাপত্তা লেবেল দেখানো হচ্ছে</translation>
    </message>
    <message id="StatusBarSortingNetworks">
        <source>Sorting networks</source>
        <translation>নেটওয়ার্ক সাজানো হচ্ছে</translation>
    </message>
    <message id="TimeDateSingleLetterMillisecond">
        <source>ms</source>
        <translation>মি.সে.</translation>
    </message>
</context>
</TS>
