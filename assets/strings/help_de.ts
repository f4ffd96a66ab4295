<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later), und wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane verwendet Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) und SDL 2 (zlib-Lizenz).</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Symbole: Schriftart Material Icons, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Lizenziert unter der Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
