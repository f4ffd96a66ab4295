<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxBackgroundTasksAccessDeniedUser">
        <source>Tolvane may not work in the background, so the live tile cannot be kept up to date. Allow Tolvane to work in the background, then try again.</source>
        <translation>Tolvane এর ব্যাকগ্রাউন্ডে কাজ করার অনুমতি নেই, তাই লাইভ টাইল হালনাগাদ রাখা যাচ্ছে না। Tolvane কে ব্যাকগ্রাউন্ডে কাজ করার অনুমতি দিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUserTitle">
        <source>Background work is turned off</source>
        <translation>ব্যাকগ্রাউন্ডে কাজ বন্ধ আছে</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicy">
        <source>The system does not let Tolvane work in the background, so the live tile cannot be kept up to date.</source>
        <translation>সিস্টেম Tolvane কে ব্যাকগ্রাউন্ডে কাজ করতে দিচ্ছে না, তাই লাইভ টাইল হালনাগাদ রাখা যাচ্ছে না।</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedBySystemPolicyTitle">
        <source>Background work is not allowed</source>
        <translation>ব্যাকগ্রাউন্ডে কাজের অনুমতি নেই</translation>
    </message>
    <message id="MessageBoxBackgroundTasksAccessDeniedUnspecified">
        <source>The live tile's refresh could not be set up: Tolvane cannot store it in its settings folder.</source>
        <translation>লাইভ টাইলের হালনাগাদ চালু করা যায়নি: Tolvane এটি তার সেটিংস ফোল্ডারে সংরক্ষণ করতে পারছে না।</translation>
    </message>
    <message id="MessageBoxButtonDisableLiveTile">
        <source>Turn off the live tile</source>
        <translation>লাইভ টাইল বন্ধ করুন</translation>
    </message>
    <message id="MessageBoxButtonUseIt">
        <source>Use it</source>
        <translation>এটি ব্যবহার করুন</translation>
    </message>
    <message id="MessageBoxButtonChangeAdapter">
        <source>Choose another</source>
        <translation>অন্যটি বেছে নিন</translation>
    </message>
    <message id="LiveTileNoInternetAccess">
        <source>No internet access</source>
        <translation>ইন্টারনেট অ্যাক্সেস নেই</translation>
    </message>
</context>
</TS>
