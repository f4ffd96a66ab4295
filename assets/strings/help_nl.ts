<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Licenties</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane is vrije software onder de GNU General Public License, versie 3 of een latere versie (GPL-3.0-or-later), en wordt zonder enige garantie geleverd.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane gebruikt Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) en SDL 2 (zlib-licentie).</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Pictogrammen: lettertype Material Icons, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Gelicentieerd onder de Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
