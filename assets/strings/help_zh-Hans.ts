<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="About.Licences">
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message id="About.LicenceApp">
        <source>Tolvane is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), and comes with no warranty.</source>
        <translation>Tolvane 是自由软件，依据 GNU 通用公共许可证第 3 版或（您可选择的）任何更高版本（GPL-3.0-or-later）发布，不提供任何担保。</translation>
    </message>
    <message id="About.LicenceParts">
        <source>Tolvane is built with Qt (LGPL-3.0), QCoro (MIT), libnl (LGPL-2.1) and SDL 2 (zlib licence).</source>
        <translation>Tolvane 使用了 Qt (LGPL-3.0)、QCoro (MIT)、libnl (LGPL-2.1) 和 SDL 2 (zlib 许可证)。</translation>
    </message>
    <message id="About.LicenceIconFont">
        <source>Icons: Material Icons font, Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush. Licensed under the Apache License, Version 2.0 (https://www.apache.org/licenses/LICENSE-2.0).</source>
        <translation>图标：Material Icons 字体，Copyright 2014-2020 Material Design Authors, 2019-2022 Jossef Harush。依据 Apache License, Version 2.0 授权 (https://www.apache.org/licenses/LICENSE-2.0)。</translation>
    </message>
</context>
</TS>
