<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="MessageBoxResetSettings">
        <source>All settings will be set back to their defaults and Tolvane will close. The defaults apply when you start it again.</source>
        <translation>Wszystkie ustawienia wrócą do wartości domyślnych, a Tolvane się zamknie. Wartości domyślne obowiązują po ponownym uruchomieniu.</translation>
    </message>
    <message id="MessageBoxResetSettingsTitle">
        <source>Reset all settings?</source>
        <translation>Przywrócić wszystkie ustawienia?</translation>
    </message>
    <message id="MessageBoxButtonReset">
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message id="MessageBoxSettingsNotSavedTitle">
        <source>Settings not saved</source>
        <translation>Nie zapisano ustawień</translation>
    </message>
    <message id="MessageBoxSettingsMovedAsideTitle">
        <source>Settings could not be read</source>
        <translation>Nie można odczytać ustawień</translation>
    </message>
    <message id="MessageBoxSettingsMovedAside">
        <source>The settings file could not be read, so Tolvane started with its default settings. The unreadable file was kept here:</source>
        <translation>Nie udało się odczytać pliku ustawień, więc Tolvane uruchomił się z ustawieniami domyślnymi. Nieczytelny plik zachowano tutaj:</translation>
    </message>
    <message id="MessageBoxSettingsEntriesMovedAside">
        <source>Some settings could not be read and are back at their defaults; the others are kept. The original file was kept here:</source>
        <translation>Niektórych ustawień nie udało się odczytać i przywrócono ich wartości domyślne; pozostałe zachowano. Oryginalny plik zachowano tutaj:</translation>
    </message>
    <message id="MessageBoxSettingsValuesMovedAside">
        <source>Some settings held values that Tolvane cannot use and are back at their defaults or at the nearest allowed value; the others are kept. The original file was kept here:</source>
        <translation>Niektóre ustawienia miały wartości, których Tolvane nie może użyć, i przywrócono ich wartości domyślne lub najbliższe dozwolone; pozostałe zachowano. Oryginalny plik zachowano tutaj:</translation>
    </message>
</context>
</TS>
