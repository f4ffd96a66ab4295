<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="WiFiBackendSimulatedNoAdapter">
        <source>Simulated networks — no Wi-Fi adapter found</source>
        <translation>সিমুলেটেড নেটওয়ার্ক — কোনো Wi-Fi অ্যাডাপ্টার পাওয়া যায়নি</translation>
    </message>
    <message id="WiFiBackendSimulatedNoAdapterDetail">
        <source>Tolvane found no Wi-Fi device through NetworkManager or the kernel, so it plays a built-in example building. None of these networks is real, and nothing is looked up on the web for them. Connect a Wi-Fi adapter and start Tolvane again, or choose a backend with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211.</source>
        <translation>Tolvane NetworkManager বা কার্নেলের মাধ্যমে কোনো Wi-Fi ডিভাইস খুঁজে পায়নি, তাই এটি একটি অন্তর্নির্মিত উদাহরণ ভবন দেখাচ্ছে। এই নেটওয়ার্কগুলোর কোনোটিই আসল নয়, এবং এগুলোর জন্য ওয়েবে কিছুই খোঁজা হয় না। একটি Wi-Fi অ্যাডাপ্টার যুক্ত করে Tolvane আবার চালু করুন, অথবা TOLVANE_WIFI=networkmanager বা TOLVANE_WIFI=nl80211 দিয়ে একটি ব্যাকএন্ড বেছে নিন।</translation>
    </message>
    <message id="WiFiBackendSimulatedChosen">
        <source>Simulated networks — chosen by TOLVANE_WIFI</source>
        <translation>সিমুলেটেড নেটওয়ার্ক — TOLVANE_WIFI দ্বারা বেছে নেওয়া</translation>
    </message>
    <message id="WiFiBackendSimulatedChosenDetail">
        <source>TOLVANE_WIFI asks for a simulation: none of these networks is real, and nothing is looked up on the web for them. Start Tolvane without TOLVANE_WIFI, or with TOLVANE_WIFI=networkmanager or TOLVANE_WIFI=nl80211, to see your own Wi-Fi.</source>
        <translation>TOLVANE_WIFI একটি সিমুলেশন চাইছে: এই নেটওয়ার্কগুলোর কোনোটিই আসল নয়, এবং এগুলোর জন্য ওয়েবে কিছুই খোঁজা হয় না। নিজের Wi-Fi দেখতে Tolvane TOLVANE_WIFI ছাড়া, অথবা TOLVANE_WIFI=networkmanager বা TOLVANE_WIFI=nl80211 দিয়ে চালু করুন।</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotRunning">
        <source>NetworkManager is not running</source>
        <translation>NetworkManager চলছে না</translation>
    </message>
    <message id="WiFiBackendNetworkManagerNotAnswering">
        <source>NetworkManager is not answering</source>
        <translation>NetworkManager সাড়া দিচ্ছে না</translation>
    </message>
    <message id="WiFiBackendNetworkManagerStarting">
        <source>NetworkManager is starting</source>
        <translation>NetworkManager চালু হচ্ছে</translation>
    </message>
    <message id="WiFiBackendNl80211NeedsPermission">
        <source>No NetworkManager here: Tolvane reads Wi-Fi through the kernel, which needs NetworkManager or CAP_NET_ADMIN to scan.</source>
        <translation>এখানে NetworkManager নেই: Tolvane কার্নেলের মাধ্যমে Wi-Fi পড়ে, যার স্ক্যান করতে NetworkManager বা CAP_NET_ADMIN প্রয়োজন।</translation>
    </message>
    <message id="WiFiBackendProblemDetail">
        <source>The networks shown are the ones found last; they are not refreshed until this is solved.</source>
        <translation>দেখানো নেটওয়ার্কগুলো সর্বশেষ পাওয়া নেটওয়ার্ক; এই সমস্যার সমাধান না হওয়া পর্যন্ত এগুলো হালনাগাদ হবে না।</translation>
    </message>
</context>
</TS>
