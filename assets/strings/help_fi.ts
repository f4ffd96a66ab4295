<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Lisenssit</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane on vapaa ohjelma GNU General Public License -lisenssin version 3 tai minkä tahansa myöhemmän version (GPL-3.0-or-later) ehdoin, eikä sillä ole mitään takuuta.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane käyttää Qt:ta (LGPL-3.0), QCorota (MIT), libnl:ää (LGPL-2.1) ja SDL 2:ta (zlib-lisenssi).</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Kuvakkeet: Material Icons -fontti, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Lisensoitu Apache License, Version 2.0 -lisenssillä (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
