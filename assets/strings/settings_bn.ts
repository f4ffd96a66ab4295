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
</context>
</TS>
