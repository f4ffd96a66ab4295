<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>Licenças</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>O Tolvane é software livre sob a GNU General Public License, versão 3 ou qualquer versão posterior (GPL-3.0-or-later), e é fornecido sem qualquer garantia.</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>O Tolvane usa Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) e SDL 2 (licença zlib).</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>Ícones: fonte Material Icons, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licenciada sob a Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</translation>
    </message>
</context>
</TS>
