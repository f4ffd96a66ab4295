<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Licencje</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub dowolnej późniejszej (GPL-3.0-or-later) i jest dostarczany bez żadnej gwarancji.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane korzysta z Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) i SDL 2 (licencja zlib).</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Ikony: czcionka Material Icons, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Na licencji Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
