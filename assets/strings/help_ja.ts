<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>ライセンス</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane は GNU General Public License バージョン 3 またはそれ以降のバージョン (GPL-3.0-or-later) のもとで提供されるフリーソフトウェアで、一切の保証はありません。</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane は Qt (LGPL-3.0)、QCoro (MIT)、libnl (LGPL-2.1)、SDL 2 (zlib ライセンス) を使用しています。</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>アイコン: Material Icons フォント、Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush。Apache License, Version 2.0 の下でライセンスされています (https://www.apache.org/licenses/LICENSE-2.0)。</translation>
    </message>
</context>
</TS>
