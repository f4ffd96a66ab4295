<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>সব সেটিংস ডিফল্ট মানে ফিরে যাবে এবং Tolvane বন্ধ হবে। আবার চালু করলে ডিফল্ট মান প্রযোজ্য হবে।</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>সব সেটিংস রিসেট করবেন?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>সেটিংস সংরক্ষণ করা হয়নি</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>সেটিংস পড়া যায়নি</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>সেটিংস ফাইলটি পড়া যায়নি, তাই Tolvane ডিফল্ট সেটিংস নিয়ে চালু হয়েছে। যে ফাইলটি পড়া যায়নি সেটি এখানে রাখা হয়েছে:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>কিছু সেটিংস পড়া যায়নি এবং সেগুলো ডিফল্ট মানে ফিরে গেছে; বাকিগুলো রাখা হয়েছে। মূল ফাইলটি এখানে রাখা হয়েছে:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>কিছু সেটিংসে এমন মান ছিল যা Tolvane ব্যবহার করতে পারে না; সেগুলো ডিফল্ট মানে বা নিকটতম অনুমোদিত মানে ফিরে গেছে; বাকিগুলো রাখা হয়েছে। মূল ফাইলটি এখানে রাখা হয়েছে:</translation>
    </message>
</context>
</TS>
