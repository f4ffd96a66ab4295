<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Tüm ayarlar varsayılan değerlerine döndürülecek ve Tolvane kapanacak. Varsayılanlar uygulamayı yeniden başlattığınızda geçerli olur.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Tüm ayarlar sıfırlansın mı?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Ayarlar kaydedilmedi</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Ayarlar okunamadı</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Ayarlar dosyası okunamadığı için Tolvane varsayılan ayarlarla başlatıldı. Okunamayan dosya şurada saklandı:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Bazı ayarlar okunamadı ve varsayılan değerlerine döndü; diğerleri korundu. Özgün dosya şurada saklandı:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Bazı ayarlar Tolvane'ın kullanamayacağı değerler içeriyordu ve varsayılan değerlerine ya da izin verilen en yakın değere döndü; diğerleri korundu. Özgün dosya şurada saklandı:</translation>
    </message>
</context>
</TS>
