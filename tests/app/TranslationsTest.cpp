/*
 * Checks the shipped translations on two levels: the strings files themselves, compared key by key
 * with their en-US counterparts, and an app started with each language stored in its settings.
 * Areas finds the sets of files through their en-US member, PathOf turns an area and a language
 * back into a file name, and ReadStrings loads that file into a map; both parameterized tests
 * build on these three. The start test also touches Qt's process-wide default locale and puts it
 * back before it ends. The last test ties the language list used here to the one the app reports.
 */
#include "app/App.h"
#include "fakes/MemorySettingsContainer.h"
#include "fakes/VirtualScheduler.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/Platform.h"
#include "platform/StringResources.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The fourteen languages besides en-US, as the language list offers them.
const QStringList kLanguages = {"cs", "de", "es", "fi", "fr", "it",      "nl",
                                "pl", "pt", "ru", "tr", "bn", "zh-Hans", "ja"};

struct Message {
    QString text;
    bool unfinished = false;
};

// One strings file: id -> translation. A duplicate id is reported as a failure.
QMap<QString, Message> ReadStrings(const QString& path) {
    // ASSERT macros return without a value, so a function that returns a map can only use EXPECT:
    // a failure in here is reported and the caller goes on with whatever was read.
    QMap<QString, Message> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    // Kept outside the loop because a message's id and its translation arrive as separate start
    // elements; the translation belongs to the last message seen.
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            EXPECT_FALSE(messages.contains(id)) << path.toStdString() << ": " << id.toStdString();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // readElementText moves on to the closing tag and by default raises an error on a
            // nested element, which the check after the loop reports. A message without a
            // translation element gets no entry and so counts as missing.
            messages[id] = Message{xml.readElementText(), unfinished};
        }
    }
    // atEnd is also true after a parse error, so without this check a file broken halfway would
    // pass for a short one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList Areas() {
    QStringList areas;
    for (const QString& file :
         QDir(QStringLiteral(TOLVANE_STRINGS_DIR)).entryList({QStringLiteral("*_en-US.ts")})) {
        // The area is what stands before the first underscore, "app" for "app_en-US.ts", so an
        // area name can't contain an underscore itself.
        areas << file.section(QLatin1Char('_'), 0, 0);
    }
    return areas;
}

QString PathOf(const QString& area, const QString& language) {
    return QStringLiteral(TOLVANE_STRINGS_DIR "/%1_%2.ts").arg(area, language);
}

// What a translation must carry over unchanged: Qt's argument markers and the line breaks.
QStringList Placeholders(const QString& text) {
    // Matches plain markers such as %1 and the locale-aware form %L1.
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    // Sorted because a translation may put its arguments in another order. Repeated markers stay
    // in the list, so "%2 of %1\n" gives "%1", "%2", "breaks:1" and a doubled %1 would differ.
    found.sort();
    found << QStringLiteral("breaks:%1").arg(text.count(QLatin1Char('\n')));
    return found;
}

// Names, units and technical terms that no language translates.
const QStringList kUnchanged = {"Tolvane", "NetworkManager", "dBm",    "GHz",
                                "MHz",     "802.1X",         "rfkill", "Wi-Fi Direct"};

class ShippedLanguageTest : public testing::TestWithParam<QString> {};

TEST_P(ShippedLanguageTest, TranslatesEveryEnglishKeyAndNothingElse) {
    const QString& language = GetParam();
    // With no area found the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(Areas().isEmpty());
    for (const QString& area : Areas()) {
        const auto english = ReadStrings(PathOf(area, QStringLiteral("en-US")));
        ASSERT_TRUE(QFile::exists(PathOf(area, language))) << PathOf(area, language).toStdString();
        const auto translated = ReadStrings(PathOf(area, language));
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const std::string where =
                (area + QLatin1Char('_') + language + QLatin1Char(':') + it.key()).toStdString();
            // Ends the test here because value() returns an empty Message for an unknown key,
            // which would set off the checks below as well.
            ASSERT_TRUE(translated.contains(it.key())) << where << " is missing";
            const Message& message = translated.value(it.key());
            EXPECT_FALSE(message.text.trimmed().isEmpty()) << where << " is empty";
            EXPECT_FALSE(message.unfinished) << where << " is unfinished";
            EXPECT_EQ(Placeholders(message.text), Placeholders(it.value().text)) << where;
            for (const QString& term : kUnchanged) {
                if (it.value().text.contains(term)) {
                    EXPECT_TRUE(message.text.contains(term))
                        << where << " lost " << term.toStdString();
                }
            }
        }
        // The other direction: finds keys that were renamed or removed in English but stayed
        // behind in the translation.
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            EXPECT_TRUE(english.contains(it.key()))
                << (area + QLatin1Char('_') + language).toStdString() << " has the extra key "
                << it.key().toStdString();
        }
    }
}

// The app started with the language stored: its texts, its number formats.
TEST_P(ShippedLanguageTest, StartingInTheLanguageShowsItsTexts) {
    const QString& language = GetParam();
    const QLocale previous;
    auto scheduler = std::make_shared<fakes::VirtualScheduler>();
    auto settings = std::make_shared<fakes::MemorySettingsContainer>();
    platform::Platform platform;
    platform.scheduler = scheduler;
    platform.settings = settings;
    platform.suspension = std::make_shared<platform::AppSuspension>(*scheduler);
    platform.theme = std::make_shared<platform::AppTheme>();
    // Has to be stored before the App is built, since the language is expected to be in force as
    // soon as the constructor returns.
    settings->values[QStringLiteral("useLanguage")] = language;
    {
        const Tolvane::App app(platform);
        EXPECT_EQ(app.Language(), language);
        ASSERT_TRUE(platform.strings);
        const platform::QmStringResources english;
        QMap<QString, Message> file;
        for (const QString& area : Areas()) {
            file.insert(ReadStrings(PathOf(area, language)));
        }
        // These keys need a text that differs from English in each of the fourteen languages, or
        // the second check fails for a correct translation.
        for (const char* key : {"MessageBoxButtonCancel", "SettingsLanguageHeaderTextBlock.Text",
                                "MessageBoxRadioStateOff", "MessageBoxChangeLanguageTitle",
                                "NetworkListAvailableNetworks"}) {
            const QString id = QString::fromLatin1(key);
            const QString text = platform.strings->GetString(id);
            EXPECT_EQ(text, file.value(id).text) << language.toStdString() << ": " << key;
            EXPECT_NE(text, english.GetString(id))
                << language.toStdString() << ": " << key << " shows the English text";
        }
        EXPECT_EQ(QLocale().language(), QLocale(language).language());
        // The decimal sign shows whether number formats follow: 2.5 is "2,5" in German.
        EXPECT_EQ(QLocale().toString(2.5), QLocale(language).toString(2.5));
    }
    QLocale::setDefault(previous);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "zh-Hans" becomes "zhHans".
                             QString name = info.param;
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

TEST(ShippedLanguagesTest, TheAppShipsTheFifteenLanguagesOfTheList) {
    QStringList shipped = Tolvane::App::ManifestLanguages();
    shipped.sort();
    QStringList expected = kLanguages;
    expected << QStringLiteral("en-US");
    expected.sort();
    EXPECT_EQ(shipped, expected);
}

} // namespace
