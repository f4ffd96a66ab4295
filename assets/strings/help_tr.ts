<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Lisanslar</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane, GNU General Public License sürüm 3 veya sonraki herhangi bir sürüm (GPL-3.0-or-later) altında sunulan özgür bir yazılımdır ve hiçbir garanti vermez.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane; Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) ve SDL 2 (zlib lisansı) kullanır.</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Simgeler: Material Icons yazı tipi, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Apache License, Version 2.0 ile lisanslanmıştır (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
