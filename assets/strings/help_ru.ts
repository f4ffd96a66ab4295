<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Лицензии</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane — свободная программа, распространяемая на условиях GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later), без каких-либо гарантий.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane использует Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) и SDL 2 (лицензия zlib).</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Значки: шрифт Material Icons, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Распространяется по лицензии Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
