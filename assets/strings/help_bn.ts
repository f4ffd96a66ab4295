<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_BD" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>লাইসেন্স</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane একটি মুক্ত সফটওয়্যার, GNU General Public License সংস্করণ ৩ বা তার পরবর্তী যেকোনো সংস্করণের (GPL-3.0-or-later) অধীনে প্রকাশিত, এবং এর কোনো ওয়ারেন্টি নেই।</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane তৈরি হয়েছে Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) এবং SDL 2 (zlib লাইসেন্স) দিয়ে।</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>আইকন: Material Icons ফন্ট, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush। Apache License, Version 2.0 এর অধীনে লাইসেন্সকৃত (https://www.apache.org/licenses/LICENSE-2.0)।</translation>
    </message>
</context>
</TS>
