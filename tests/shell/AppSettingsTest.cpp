/*
 * Checks the settings store against a table with one row per stored key, holding its default, a
 * differing sample and closures that read and write it through AppSettings. Tests loop over the
 * rows and compare getters, stored values and the write log of a fake container with them. For
 * hand-edited files a JsonSettingsContainer on a temporary directory takes the fake's place,
 * checked by AppSettings::CheckStoredValue. The last part drives the reset groups and the reset
 * dialog, whose guard flag is a static shared with other dialogs.
 */
#include "shell/AppSettings.h"
#include "fakes/LogCapture.h"
#include "platform/JsonSettingsContainer.h"
#include "shell/AppData.h"
#include "shell/DialogGuard.h"
#include "shell/SettingsTestPlatform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace {

using platform::SettingValue;
using Tolvane::AppSettings;

// Tells how a default is found. None takes the constant in the table; the others depend on the
// clock or the device at construction, and DefaultOf works them out.
enum class Computed { None, LocalNow, MonthBack, Orientation };

// One stored key: its default, how to read and write it through AppSettings, and a value of its
// type that differs from the default.
struct KeyCase {
    QString key;
    // For a computed key this is just an empty value of the right type. Its variant index is still
    // used to choose a wrong type in OfAnotherType, so the type has to be right even though the
    // content is not used.
    SettingValue standard;
    Computed computed;
    std::function<SettingValue(const AppSettings&)> get;
    std::function<void(AppSettings&, const SettingValue&)> set;
    // If it equalled the default, comparing values could not tell a key that was reset from one
    // that was left alone.
    SettingValue sample;
};

// Builds a row with a constant default. Name is pasted into both Name() and SetName(), so a getter
// and setter must follow that pattern. The in_place_type fixes the variant's alternative; a bare
// string literal or number would leave the choice to the variant's conversion rules, and the type
// is part of what is tested.
#define KEY(key, Name, Type, standard, sample)                                                     \
    KeyCase {                                                                                      \
        QStringLiteral(key), SettingValue(std::in_place_type<Type>, standard), Computed::None,     \
            [](const AppSettings& s) { return SettingValue(std::in_place_type<Type>, s.Name()); }, \
            [](AppSettings& s, const SettingValue& v) { s.Set##Name(std::get<Type>(v)); },         \
            SettingValue(std::in_place_type<Type>, sample)                                         \
    }
// Same as KEY, but without a constant: the default is an empty value of the type, and how names
// the rule that DefaultOf applies.
#define COMPUTED(key, Name, Type, how, sample)                                                     \
    KeyCase {                                                                                      \
        QStringLiteral(key), SettingValue(std::in_place_type<Type>), how,                          \
            [](const AppSettings& s) { return SettingValue(std::in_place_type<Type>, s.Name()); }, \
            [](AppSettings& s, const SettingValue& v) { s.Set##Name(std::get<Type>(v)); },         \
            SettingValue(std::in_place_type<Type>, sample)                                         \
    }

// The offset differs from UTC on purpose. 07:08:09 at -04:00 is the same instant as 11:08:09 UTC,
// so a store that dropped the offset would still compare equal as a date, and only the offset
// check in ExpectSame would notice.
const QDateTime kSampleDate(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::OffsetFromUTC, -4 * 3600);

// The persisted format, in the order the store visits it.
const std::vector<KeyCase>& Keys() {
    // Built once on first use and kept, so the references that Find returns stay valid. The
    // position of a row matters: the first-start test compares row i with write i. A new key
    // therefore goes where AppSettings writes it, and kKeyCount has to grow with it.
    static const std::vector<KeyCase> keys = {
        COMPUTED("lastRateAppReminderShown", LastRateAppReminderShown, QDateTime,
                 Computed::LocalNow, kSampleDate),
        COMPUTED("lastRateAppCounterIncrement", LastRateAppCounterIncrement, QDateTime,
                 Computed::LocalNow, kSampleDate),
        KEY("firstRateAppReminderShown", FirstRateAppReminderShown, bool, false, true),
        KEY("appStartsCounter", AppStartsCounter, std::int32_t, 0, 7),
        KEY("isAdvancedMode", IsAdvancedMode, bool, false, true),
        KEY("frequencyIsVisible", FrequencyIsVisible, bool, false, true),
        KEY("lastAppVersion", LastAppVersion, QString, "", "0.9.1"),
        KEY("lastLocation", LastLocation, QString, "", "EU"),
        KEY("useLanguage", UseLanguage, QString, "", "de"),
        KEY("useAccentColor", UseAccentColor, bool, false, true),
        KEY("accessibilityColors", AccessibilityColors, bool, true, false),
        KEY("frequencyIsLowBand", FrequencyIsLowBand, bool, true, false),
        KEY("channelIsGraphView", ChannelIsGraphView, bool, false, true),
        KEY("isAutoSorting", IsAutoSorting, bool, false, true),
        KEY("showNetworkId", ShowNetworkId, bool, false, true),
        KEY("showBssid", ShowBssid, bool, false, true),
        KEY("useTrapezoid", UseTrapezoid, bool, false, true),
        KEY("useMoreGraphColors", UseMoreGraphColors, bool, true, false),
        KEY("useTheme", UseTheme, QString, "", "Dark"),
        KEY("showSimpleEncryption", ShowSimpleEncryption, bool, false, true),
        KEY("useFadingGraphs", UseFadingGraphs, bool, true, false),
        KEY("useFadingGraphsOpacityInPercent", UseFadingGraphsOpacityInPercent, double, 20.0, 35.5),
        KEY("hideRatingPane", HideRatingPane, bool, false, true),
        KEY("maxGraphTimeInMinutes", MaxGraphTimeInMinutes, double, 2.0, 5.0),
        KEY("useAdapterId", UseAdapterId, QString, "", "wlp3s0-5c:e0:c5:aa:bb:cc"),
        KEY("displayStaysOn", DisplayStaysOn, bool, false, true),
        KEY("showLinkSpeed", ShowLinkSpeed, bool, true, false),
        KEY("showNetworkCountPerChannelInGraph", ShowNetworkCountPerChannelInGraph, bool, false,
            true),
        KEY("showRecommendChannelInGraph", ShowRecommendChannelInGraph, bool, true, false),
        KEY("enableLiveTile", EnableLiveTile, bool, true, false),
        KEY("minRssi", MinRssi, double, -100.0, -90.0),
        KEY("maxRssi", MaxRssi, double, -10.0, 0.0),
        KEY("intervalValue", IntervalValue, std::int32_t, 0, 10),
        KEY("processedNetworksPerChannelValue", ProcessedNetworksPerChannelValue, std::int32_t, 55,
            12),
        KEY("rememberFilters", RememberFilters, bool, false, true),
        KEY("forcePortraitOrientation", ForcePortraitOrientation, bool, false, true),
        KEY("buzzerVolume", BuzzerVolume, double, 100.0, 40.0),
        COMPUTED("useDisplayOrientation", UseDisplayOrientation, QString, Computed::Orientation,
                 "Portrait"),
        KEY("automaticallyConnectList", AutomaticallyConnectList, QString, "", "AA:BB:CC:DD:EE:FF"),
        KEY("filterSsidValue", FilterSsidValue, QString, "", "home"),
        KEY("filterBarsValue", FilterBarsValue, double, 0.0, 2.0),
        KEY("filterLowBandValue", FilterLowBandValue, bool, true, false),
        KEY("filterHighBandValue", FilterHighBandValue, bool, true, false),
        KEY("filterSecureNetworksValue", FilterSecureNetworksValue, bool, true, false),
        KEY("filterOpenNetworksValue", FilterOpenNetworksValue, bool, true, false),
        KEY("filterHiddenNetworksValue", FilterHiddenNetworksValue, bool, true, false),
        KEY("filterHideOutOfRangeNetworksValue", FilterHideOutOfRangeNetworksValue, bool, true,
            false),
        KEY("filterOverlappingOnlyValue", FilterOverlappingOnlyValue, bool, false, true),
        KEY("filterWifiDirectOnlyValue", FilterWifiDirectOnlyValue, bool, false, true),
        KEY("filterAdHocOnlyValue", FilterAdHocOnlyValue, bool, false, true),
        COMPUTED("lastLiveTileRefreshed", LastLiveTileRefreshed, QDateTime, Computed::MonthBack,
                 kSampleDate),
        COMPUTED("lastLiveTileContentRefreshed", LastLiveTileContentRefreshed, QDateTime,
                 Computed::MonthBack, kSampleDate),
        KEY("lastLiveTileContent", LastLiveTileContent, QString, "", "Home 80%"),
    };
    return keys;
}

#undef KEY
#undef COMPUTED

// Throws for an unknown key, so a misspelt one in a test table fails that test at once instead of
// being compared with the wrong row.
const KeyCase& Find(const QString& key) {
    for (const KeyCase& c : Keys()) {
        if (c.key == key) {
            return c;
        }
    }
    throw std::invalid_argument("no such key");
}

// Dates compare as instants in QDateTime; a stored date must also keep its offset.
void ExpectSame(const SettingValue& actual, const SettingValue& expected, const QString& key) {
    // The type comes first, because std::get below throws when the variant holds something else.
    // The assertion leaves only this helper, so a loop in the caller goes on with the next key.
    ASSERT_EQ(actual.index(), expected.index()) << key.toStdString();
    if (const auto* date = std::get_if<QDateTime>(&expected)) {
        const auto& got = std::get<QDateTime>(actual);
        EXPECT_EQ(got, *date) << key.toStdString();
        EXPECT_EQ(got.offsetFromUtc(), date->offsetFromUtc()) << key.toStdString();
    } else {
        EXPECT_EQ(actual, expected) << key.toStdString();
    }
}

// Every test gets a platform of its own, but the guard flag is static and would carry over from a
// test that ended with a dialog open. It is therefore cleared on both sides.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Tolvane::AppData::messageBoxAlreadyOpen = false; }
    void TearDown() override { Tolvane::AppData::messageBoxAlreadyOpen = false; }

    // The default this store should write for a key when made at the test platform's time.
    SettingValue DefaultOf(const KeyCase& c) const {
        // Reads the clock when called, so the result matches a store only while the time stands
        // where it was at construction. A test that moves the clock in between has to remember the
        // time itself.
        const QDateTime now = test.scheduler->Now();
        switch (c.computed) {
        case Computed::LocalNow:
            return now;
        case Computed::MonthBack:
            // Converting to UTC comes before stepping back, which matters near the turn of a
            // month. 1 May 00:30 at +02:00 is 30 April 22:30 UTC and gives 30 March 22:30;
            // stepping back first would give 31 March 22:30 UTC.
            return now.toUTC().addMonths(-1);
        case Computed::Orientation:
            // Right as long as the fake device is not of the mobile family, whose default is
            // Portrait.
            return QStringLiteral("Landscape");
        case Computed::None:
            break;
        }
        return c.standard;
    }

    // Every key holding its sample value; the write log cleared.
    void StoreSamples() {
        // Fills the container directly, past the setters. Since every key then has a value of its
        // own type, an AppSettings made afterwards writes nothing; one made before has already
        // written its defaults, which are replaced here.
        for (const KeyCase& c : Keys()) {
            test.settings->values[c.key] = c.sample;
        }
        test.settings->writes.clear();
    }

    // Which keys were written, in order.
    std::vector<QString> WrittenKeys() const {
        // Order and repeats are kept, so comparing the result with a group also catches a key
        // written twice or in the wrong place.
        std::vector<QString> keys;
        for (const auto& [key, value] : test.settings->writes) {
            keys.push_back(key);
        }
        return keys;
    }

    shelltest::SettingsTestPlatform test;
};

TEST_F(AppSettingsTest, KeyTableHasTheFiftyThreeDistinctKeys) {
    std::set<QString> distinct;
    for (const KeyCase& c : Keys()) {
        distinct.insert(c.key);
    }
    // Both counts are needed. A row entered twice in place of another would leave the plain count
    // right, and an additional repeated row would leave the distinct count right.
    EXPECT_EQ(distinct.size(), AppSettings::kKeyCount);
    EXPECT_EQ(Keys().size(), AppSettings::kKeyCount);
}

TEST_F(AppSettingsTest, FirstStartWritesEveryKeyInOrderAndASecondStartWritesNothing) {
    const AppSettings first(test.platform);

    // Has to stop the test on a mismatch, because the loop below indexes the write log by the
    // position in the table.
    ASSERT_EQ(test.settings->writes.size(), Keys().size());
    for (std::size_t i = 0; i < Keys().size(); ++i) {
        const KeyCase& c = Keys()[i];
        EXPECT_EQ(test.settings->writes[i].first, c.key) << "position " << i;
        ExpectSame(test.settings->writes[i].second, DefaultOf(c), c.key);
        ExpectSame(c.get(first), DefaultOf(c), c.key);
    }

    test.settings->writes.clear();
    // A day and more later the computed dates would come out differently. The log staying empty
    // shows that stored dates are kept and not brought up to date by a new start.
    test.scheduler->AdvanceBy(std::chrono::hours(30));
    const AppSettings second(test.platform);
    EXPECT_TRUE(test.settings->writes.empty());
}

TEST_F(AppSettingsTest, StoredValuesOfTheRightTypeAreNeverOverwritten) {
    // Comes before the construction, so that the store finds a value of the right type under every
    // key and has no reason to write a default.
    StoreSamples();
    const AppSettings settings(test.platform);
    EXPECT_TRUE(test.settings->writes.empty());
    for (const KeyCase& c : Keys()) {
        ExpectSame(c.get(settings), c.sample, c.key);
    }
}

TEST_F(AppSettingsTest, EachPropertyWritesItsOwnKeyWithItsType) {
    AppSettings settings(test.platform);
    for (const KeyCase& c : Keys()) {
        // Starting each round with an empty log lets the check for exactly one write show that a
        // setter touches no second key.
        test.settings->writes.clear();
        c.set(settings, c.sample);
        ASSERT_EQ(test.settings->writes.size(), 1U) << c.key.toStdString();
        EXPECT_EQ(test.settings->writes[0].first, c.key);
        ExpectSame(test.settings->writes[0].second, c.sample, c.key);
        // Reading back through the getter as well catches a pair whose setter and getter use
        // different keys.
        ExpectSame(c.get(settings), c.sample, c.key);
    }
}

TEST_F(AppSettingsTest, WriteThroughOneInstanceIsSeenByAnother) {
    AppSettings writer(test.platform);
    const AppSettings reader(test.platform);
    // The reader was made before this write, so it must fetch the value from the shared container
    // when asked; a copy taken at construction would still give the old one.
    writer.SetLastLocation(QStringLiteral("JP"));
    EXPECT_EQ(reader.LastLocation(), QStringLiteral("JP"));
}

// A value of another type, as a hand-edited file or another version of the app may leave.
SettingValue OfAnotherType(const SettingValue& value) {
    // A bool becomes text and everything else becomes a bool, so the variant index always differs
    // from the given one. Only the type of the argument counts, which is why this also works for
    // the computed rows with their empty defaults.
    if (std::holds_alternative<bool>(value)) {
        return QStringLiteral("true");
    }
    return true;
}

TEST_F(AppSettingsTest, WrongTypedValuesAreNeverOverwrittenAtConstruction) {
    // What the user put there stays until it is set aside with its file; it reads as the
    // default meanwhile.
    for (const KeyCase& c : Keys()) {
        test.settings->values[c.key] = OfAnotherType(c.standard);
    }
    const AppSettings settings(test.platform);

    EXPECT_TRUE(test.settings->writes.empty());
    for (const KeyCase& c : Keys()) {
        // Looks at the container itself. The getter alone would not tell a value left in place
        // from one replaced by the default, as both read the same.
        ExpectSame(test.settings->values.at(c.key), OfAnotherType(c.standard), c.key);
        ExpectSame(c.get(settings), DefaultOf(c), c.key);
    }
}

TEST_F(AppSettingsTest, WrongTypedValuesReadAsTheDefault) {
    const AppSettings settings(test.platform);
    for (const KeyCase& c : Keys()) {
        // The value goes bad after construction here, so falling back to the default has to happen
        // in the getter at each read.
        test.settings->values[c.key] = OfAnotherType(c.standard);
        ExpectSame(c.get(settings), DefaultOf(c), c.key);
    }
    // A key taken away behind the store's back reads as its default too.
    test.settings->values.erase(QStringLiteral("processedNetworksPerChannelValue"));
    EXPECT_EQ(settings.ProcessedNetworksPerChannelValue(), 55);
}

// ---- a hand-edited settings file ----

// One entry as a user may write it into settings.json, and what the app reads for it.
struct StoredEntryCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* key;
    // JSON text that is put into the file as it stands. JSON has no numbers for NaN and the
    // infinities, so those rows carry them as strings with the type double.
    const char* entry;
    // What is read; none: the key's default.
    std::optional<SettingValue> read;
    // The original goes to the moved-aside file.
    bool setAside;

    // GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the
    // bytes of the struct in its messages.
    friend void PrintTo(const StoredEntryCase& c, std::ostream* os) { *os << c.name; }
};

// Runs AppSettings on a real settings.json in a directory of its own, with one entry under test
// per case.
class StoredEntryTest : public AppSettingsTest,
                        public ::testing::WithParamInterface<StoredEntryCase> {
protected:
    QString File() const { return dir.filePath(QStringLiteral("settings.json")); }
    static QJsonObject Json(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives an empty object, so it shows up as a failed
        // comparison of the entry.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    // Each call loads the directory anew and so stands for one start of the app. The ranges belong
    // to AppSettings; the container gets them through the function pointer.
    std::shared_ptr<platform::JsonSettingsContainer> Open() const {
        return std::make_shared<platform::JsonSettingsContainer>(dir.path(),
                                                                 &AppSettings::CheckStoredValue);
    }

    QTemporaryDir dir;
};

TEST_P(StoredEntryTest, IsReadInRangeWithItsOriginalKeptAside) {
    const StoredEntryCase& c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    const QByteArray entry = QByteArray(c.entry);
    {
        // The inner block closes the file, and with it writes out what is buffered, before the
        // container reads it. The good entry beside the tested one must survive the repair.
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"" + QByteArray(c.key) + "\": " + entry +
                   R"(, "lastLocation": {"type": "string", "value": "EU"}})");
    }
    // Wrapped in brackets because the entry is parsed as a document of its own and then taken out
    // as the first element. A typing error in the table gives no object and stops the case here.
    const QJsonValue original = QJsonDocument::fromJson("[" + entry + "]").array().at(0);
    ASSERT_TRUE(original.isObject()) << c.entry;

    // Starts before the container is opened, so that lines logged while the file is loaded are
    // caught too.
    const fakes::LogCapture log;
    const auto container = Open();
    // From here on the fake container is out of play, and its write log says nothing about this
    // test.
    test.platform.settings = container;
    const AppSettings settings(test.platform);
    const KeyCase& k = Find(key);
    // A row without a read value expects the key's default. The clock has not moved since the
    // construction, so computed dates agree.
    const SettingValue expected = c.read ? *c.read : DefaultOf(k);
    ExpectSame(k.get(settings), expected, key);
    EXPECT_EQ(settings.LastLocation(), QStringLiteral("EU"));

    const platform::JsonSettingsContainer::MovedAside aside = container->LastMovedAside();
    const QStringList lines = log.Of(QStringLiteral("tolvane.settings"));
    if (!c.setAside) {
        EXPECT_TRUE(aside.path.isEmpty());
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        // Only this entry is compared, not the whole file, since the construction adds the keys
        // that were missing.
        EXPECT_EQ(Json(File()).value(key), original);
        return;
    }
    ASSERT_FALSE(aside.path.isEmpty());
    EXPECT_TRUE(aside.valuesReplaced);
    // The file set aside keeps what the user wrote, including the entry that had nothing wrong
    // with it, so nothing typed by hand is lost by the repair.
    EXPECT_EQ(Json(aside.path).value(key), original);
    EXPECT_EQ(Json(aside.path).value(QStringLiteral("lastLocation")).toObject().value("value"),
              QStringLiteral("EU"));
    // One line has to name both the key and the new file, or the user could not find out what was
    // replaced and where the original went.
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(key)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(aside.path)) << lines[0].toStdString();
    // Asks the container and not the getter, which would hide a wrong type behind the default. A
    // missing key is compared as the variant's first alternative.
    EXPECT_EQ(container->Value(key).value_or(SettingValue()).index(), expected.index());

    // The file now holds what is read: the next start finds nothing more to set aside.
    const auto restarted = Open();
    EXPECT_TRUE(restarted->LastMovedAside().path.isEmpty());
    // The first container is still alive at this point, so the repaired value must already be in
    // the file and not wait for its destruction. The assertion also protects the dereference that
    // follows.
    ASSERT_TRUE(restarted->Value(key).has_value());
    ExpectSame(*restarted->Value(key), expected, key);
    // Still one file after two loads: the second start has not moved anything aside again.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json.corrupt-*")}).size(), 1);
}

constexpr std::int32_t kLargestInt = std::numeric_limits<std::int32_t>::max();

// Finite numbers out of range read as the nearest bound: opacity 250 gives 100, a history of 1e9
// gives 30, minRssi -10 gives -40. The interval differs, as 100000 gives the default 0 and not the
// top 10. NaN, infinities, wrong types and null dates have no nearest bound and read as the
// default. Values on a bound, such as interval 10 or the largest int, stay in the file untouched.
// A new range in CheckStoredValue needs a row on each side of it.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, StoredEntryTest,
    ::testing::Values(
        StoredEntryCase{"IntervalFarAbove", "intervalValue",
                        R"({"type": "int32", "value": 100000})", std::nullopt, true},
        StoredEntryCase{"IntervalBelow", "intervalValue", R"({"type": "int32", "value": -3})",
                        std::nullopt, true},
        StoredEntryCase{"IntervalAtItsTop", "intervalValue", R"({"type": "int32", "value": 10})",
                        std::int32_t{10}, false},
        StoredEntryCase{"ProcessedNetworksAbove", "processedNetworksPerChannelValue",
                        R"({"type": "int32", "value": 1000})", std::int32_t{55}, true},
        StoredEntryCase{"ProcessedNetworksBelow", "processedNetworksPerChannelValue",
                        R"({"type": "int32", "value": 0})", std::int32_t{5}, true},
        StoredEntryCase{"HistoryNotANumber", "maxGraphTimeInMinutes",
                        R"({"type": "double", "value": "NaN"})", std::nullopt, true},
        StoredEntryCase{"HistoryInfinite", "maxGraphTimeInMinutes",
                        R"({"type": "double", "value": "Infinity"})", std::nullopt, true},
        StoredEntryCase{"HistoryAbove", "maxGraphTimeInMinutes",
                        R"({"type": "double", "value": 1e9})", 30.0, true},
        StoredEntryCase{"HistoryInRange", "maxGraphTimeInMinutes",
                        R"({"type": "double", "value": 1.5})", 1.5, false},
        StoredEntryCase{"OpacityAbove", "useFadingGraphsOpacityInPercent",
                        R"({"type": "double", "value": 250})", 100.0, true},
        StoredEntryCase{"OpacityMinusInfinity", "useFadingGraphsOpacityInPercent",
                        R"({"type": "double", "value": "-Infinity"})", std::nullopt, true},
        StoredEntryCase{"VolumeNotANumber", "buzzerVolume", R"({"type": "double", "value": "NaN"})",
                        std::nullopt, true},
        StoredEntryCase{"VolumeBelow", "buzzerVolume", R"({"type": "double", "value": -1})", 0.0,
                        true},
        StoredEntryCase{"LowerBorderBelow", "minRssi", R"({"type": "double", "value": -200})",
                        -100.0, true},
        StoredEntryCase{"LowerBorderAbove", "minRssi", R"({"type": "double", "value": -10})", -40.0,
                        true},
        StoredEntryCase{"UpperBorderAbove", "maxRssi", R"({"type": "double", "value": 5})", 0.0,
                        true},
        StoredEntryCase{"UpperBorderNearlyZero", "maxRssi", R"({"type": "double", "value": -4})",
                        -4.0, false},
        StoredEntryCase{"BarsFilterAbove", "filterBarsValue", R"({"type": "double", "value": 9})",
                        4.0, true},
        StoredEntryCase{"CounterAtTheLargestInt", "appStartsCounter",
                        R"({"type": "int32", "value": 2147483647})", kLargestInt, false},
        StoredEntryCase{"CounterBelowZero", "appStartsCounter", R"({"type": "int32", "value": -5})",
                        std::int32_t{0}, true},
        StoredEntryCase{"BoolAsText", "isAutoSorting", R"({"type": "string", "value": "yes"})",
                        std::nullopt, true},
        StoredEntryCase{"IntervalAsDouble", "intervalValue", R"({"type": "double", "value": 5})",
                        std::nullopt, true},
        StoredEntryCase{"ThemeAsNumber", "useTheme", R"({"type": "int32", "value": 5})",
                        std::nullopt, true},
        StoredEntryCase{"NoTileDate", "lastLiveTileRefreshed",
                        R"({"type": "datetime", "value": null})", std::nullopt, true},
        StoredEntryCase{"NoReminderDate", "lastRateAppCounterIncrement",
                        R"({"type": "datetime", "value": null})", std::nullopt, true},
        StoredEntryCase{"TileDate", "lastLiveTileRefreshed",
                        R"({"type": "datetime", "value": "2026-03-31T12:00:00.000+02:00"})",
                        QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::OffsetFromUTC, 7200),
                        false},
        StoredEntryCase{"Orientation", "useDisplayOrientation",
                        R"({"type": "string", "value": "LandscapeFlipped"})",
                        QStringLiteral("LandscapeFlipped"), false}),
    [](const ::testing::TestParamInfo<StoredEntryCase>& info) { return info.param.name; });

TEST_F(AppSettingsTest, AFileOfDefaultsIsLeftAsItIs) {
    QTemporaryDir dir;
    {
        platform::JsonSettingsContainer first(dir.path(), &AppSettings::CheckStoredValue);
        // The container lives on the stack, so the pointer gets a deleter that does nothing. It
        // must not be used after this block, whose end destroys the container before the file is
        // read back.
        test.platform.settings = std::shared_ptr<platform::SettingsContainer>(
            &first, [](platform::SettingsContainer*) {});
        const AppSettings made(test.platform);
    }
    QFile file(dir.filePath(QStringLiteral("settings.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();

    const fakes::LogCapture log;
    const platform::JsonSettingsContainer again(dir.path(), &AppSettings::CheckStoredValue);
    EXPECT_TRUE(again.LastMovedAside().path.isEmpty());
    EXPECT_EQ(again.LoadProblem(), QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares bytes and not values, so a load that rewrote the same settings in another form
    // would be noticed too. This guards against defaults that the range check itself would reject,
    // which would set a fresh file aside at the second start.
    EXPECT_EQ(file.readAll(), written);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json.corrupt-*")}).size(), 0);
    EXPECT_TRUE(log.Of(QStringLiteral("tolvane.settings")).isEmpty());
}

TEST_F(AppSettingsTest, OutOfRangeValuesReadInRangeFromAnyContainer) {
    // A container that does not set them aside (or another writer's value since): the read
    // itself keeps the app in range.
    const AppSettings settings(test.platform);
    // The fake container has no range check, and the values arrive after construction, so the
    // getters alone have to bring them back. 100000 reads as 0, NaN as 2.0, and a null date as the
    // month-back default.
    test.settings->values[QStringLiteral("intervalValue")] = std::int32_t{100000};
    test.settings->values[QStringLiteral("maxGraphTimeInMinutes")] =
        std::numeric_limits<double>::quiet_NaN();
    test.settings->values[QStringLiteral("lastLiveTileRefreshed")] = QDateTime();
    EXPECT_EQ(settings.IntervalValue(), 0);
    EXPECT_EQ(settings.MaxGraphTimeInMinutes(), 2.0);
    EXPECT_EQ(settings.LastLiveTileRefreshed(), test.scheduler->Now().toUTC().addMonths(-1));
}

TEST_F(AppSettingsTest, OrientationDefaultFollowsTheDeviceFamily) {
    const struct {
        QString family;
        QString orientation;
    } cases[] = {
        {QString::fromLatin1(platform::DeviceInfo::kMobileFamily), QStringLiteral("Portrait")},
        {QString::fromLatin1(platform::DeviceInfo::kDesktopFamily), QStringLiteral("Landscape")},
        {QStringLiteral("Linux.mobile"), QStringLiteral("Landscape")},
        {QStringLiteral("Linux.Tablet"), QStringLiteral("Landscape")},
        {QStringLiteral(""), QStringLiteral("Landscape")},
    };
    for (const auto& c : cases) {
        // Empties the store so that each round writes its defaults anew. Otherwise the Portrait of
        // the first row would stay stored and be read in all later rounds.
        test.settings->values.clear();
        test.device->family = c.family;
        const AppSettings settings(test.platform);
        EXPECT_EQ(settings.UseDisplayOrientation(), c.orientation) << c.family.toStdString();
    }
}

TEST_F(AppSettingsTest, LiveTileDatesLieOneCalendarMonthBackInUtc) {
    const struct {
        QDateTime now;
        QDateTime expected;
    } cases[] = {
        // The day does not exist in February: its last day is taken.
        {QDateTime(QDate(2026, 3, 31), QTime(12, 0), Qt::OffsetFromUTC, 3600),
         QDateTime(QDate(2026, 2, 28), QTime(11, 0), Qt::UTC)},
        {QDateTime(QDate(2024, 3, 31), QTime(12, 0), Qt::UTC),
         QDateTime(QDate(2024, 2, 29), QTime(12, 0), Qt::UTC)},
        {QDateTime(QDate(2026, 1, 15), QTime(8, 30), Qt::UTC),
         QDateTime(QDate(2025, 12, 15), QTime(8, 30), Qt::UTC)},
        // Shortly after local midnight it is still the previous day in UTC.
        {QDateTime(QDate(2026, 4, 1), QTime(0, 30), Qt::OffsetFromUTC, 2 * 3600),
         QDateTime(QDate(2026, 2, 28), QTime(22, 30), Qt::UTC)},
    };
    for (const auto& c : cases) {
        test.settings->values.clear();
        // The clock is set before the store is made, because the dates are computed at
        // construction. With the old values cleared above, what is read below must come from this
        // time.
        test.scheduler->SetNow(c.now);
        const AppSettings settings(test.platform);
        EXPECT_EQ(settings.LastLiveTileRefreshed(), c.expected) << c.now.toString().toStdString();
        // Needed beside the comparison above it, as QDateTime treats equal instants as equal
        // whatever their offset.
        EXPECT_EQ(settings.LastLiveTileRefreshed().offsetFromUtc(), 0);
        EXPECT_EQ(settings.LastLiveTileContentRefreshed(), c.expected);
        // The reminder dates keep the local offset.
        EXPECT_EQ(settings.LastRateAppReminderShown(), c.now);
        EXPECT_EQ(settings.LastRateAppReminderShown().offsetFromUtc(), c.now.offsetFromUtc());
    }
}

// The static standard values and the defaults written on a first start can be asked for
// separately. Comparing them on a fresh store keeps the two from drifting apart when a filter's
// default is changed.
TEST_F(AppSettingsTest, StandardValuesEqualTheFilterDefaults) {
    const AppSettings settings(test.platform);
    EXPECT_EQ(AppSettings::FilterSsidStandardValue(), settings.FilterSsidValue());
    EXPECT_EQ(AppSettings::FilterBarsStandardValue(), settings.FilterBarsValue());
    EXPECT_EQ(AppSettings::FilterLowBandStandardValue(), settings.FilterLowBandValue());
    EXPECT_EQ(AppSettings::FilterHighBandStandardValue(), settings.FilterHighBandValue());
    EXPECT_EQ(AppSettings::FilterSecureNetworksStandardValue(),
              settings.FilterSecureNetworksValue());
    EXPECT_EQ(AppSettings::FilterOpenNetworksStandardValue(), settings.FilterOpenNetworksValue());
    EXPECT_EQ(AppSettings::FilterHiddenNetworksStandardValue(),
              settings.FilterHiddenNetworksValue());
    EXPECT_EQ(AppSettings::FilterHideOutOfRangeNetworksStandardValue(),
              settings.FilterHideOutOfRangeNetworksValue());
    EXPECT_EQ(AppSettings::FilterOverlappingOnlyStandardValue(),
              settings.FilterOverlappingOnlyValue());
    EXPECT_EQ(AppSettings::FilterWifiDirectOnlyStandardValue(),
              settings.FilterWifiDirectOnlyValue());
    EXPECT_EQ(AppSettings::FilterAdHocOnlyStandardValue(), settings.FilterAdHocOnlyValue());
}

TEST_F(AppSettingsTest, MissingResourceGivesEmptyText) {
    const AppSettings settings(test.platform);
    // The known key comes first to show that the resources are loaded; without it, an empty result
    // for the missing key would prove little.
    EXPECT_EQ(settings.GetStringFromResource(QStringLiteral("MessageBoxButtonReset")),
              QStringLiteral("Reset"));
    const QString missing = settings.GetStringFromResource(QStringLiteral("NoSuchResourceKey"));
    EXPECT_TRUE(missing.isEmpty());
    // QString tells null from empty, and callers are promised the empty one.
    EXPECT_FALSE(missing.isNull());
}

// Listed in the order in which ResetFilters writes, because the tests compare it with the write
// log element by element. The same list ends both larger groups, so a new filter added here is
// expected in all three resets.
const std::vector<QString> kFilterGroup = {"filterSsidValue",
                                           "filterBarsValue",
                                           "filterLowBandValue",
                                           "filterHighBandValue",
                                           "filterSecureNetworksValue",
                                           "filterOpenNetworksValue",
                                           "filterHiddenNetworksValue",
                                           "filterHideOutOfRangeNetworksValue",
                                           "filterOverlappingOnlyValue",
                                           "filterWifiDirectOnlyValue",
                                           "filterAdHocOnlyValue"};

// Eight keys of its own followed by the eleven filters, 19 in all: the advanced reset is expected
// to finish with the filter reset.
std::vector<QString> AdvancedGroup() {
    std::vector<QString> keys = {
        "displayStaysOn",           "minRssi",        "maxRssi",
        "forcePortraitOrientation", "buzzerVolume",   "useDisplayOrientation",
        "automaticallyConnectList", "rememberFilters"};
    keys.insert(keys.end(), kFilterGroup.begin(), kFilterGroup.end());
    return keys;
}

// 27 keys and then the 19 advanced ones make 46 of the 53. The seven left over belong to the
// rating reminder and the live tile, and ResetDialogTest checks that they stay. The order is the
// one of writing and not that of the key table: enableLiveTile comes before useFadingGraphs here
// and after it there.
std::vector<QString> ResetCommandGroup() {
    std::vector<QString> keys = {"isAdvancedMode",
                                 "frequencyIsVisible",
                                 "lastAppVersion",
                                 "lastLocation",
                                 "useLanguage",
                                 "useAccentColor",
                                 "accessibilityColors",
                                 "frequencyIsLowBand",
                                 "channelIsGraphView",
                                 "isAutoSorting",
                                 "showNetworkId",
                                 "showBssid",
                                 "useTrapezoid",
                                 "useMoreGraphColors",
                                 "useTheme",
                                 "showSimpleEncryption",
                                 "enableLiveTile",
                                 "useFadingGraphs",
                                 "useFadingGraphsOpacityInPercent",
                                 "hideRatingPane",
                                 "maxGraphTimeInMinutes",
                                 "useAdapterId",
                                 "showLinkSpeed",
                                 "showNetworkCountPerChannelInGraph",
                                 "showRecommendChannelInGraph",
                                 "intervalValue",
                                 "processedNetworksPerChannelValue"};
    const std::vector<QString> advanced = AdvancedGroup();
    keys.insert(keys.end(), advanced.begin(), advanced.end());
    return keys;
}

TEST_F(AppSettingsTest, ResetGroupsWriteTheirDefaultsInOrderAndNothingElse) {
    const struct {
        const char* name;
        std::function<void(AppSettings&)> reset;
        std::vector<QString> keys;
    } cases[] = {
        {"ResetFilters", [](AppSettings& s) { s.ResetFilters(); }, kFilterGroup},
        {"ResetAdvancedSettings", [](AppSettings& s) { s.ResetAdvancedSettings(); },
         AdvancedGroup()},
        {"ResetRateAppReminder",
         [](AppSettings& s) { s.ResetRateAppReminder(); },
         {"lastRateAppReminderShown", "lastRateAppCounterIncrement", "appStartsCounter"}},
        {"ResetLiveTile",
         [](AppSettings& s) { s.ResetLiveTile(); },
         {"lastLiveTileRefreshed", "lastLiveTileContentRefreshed", "lastLiveTileContent"}},
        {"Reset command",
         [](AppSettings& s) {
             // Calls the handler directly with the command's id and label and a hold that was made
             // without taking the guard, so no dialog is involved.
             s.CommandInvokedHandler({QStringLiteral("Reset"), "Reset"},
                                     Tolvane::DialogGuardHold());
         },
         ResetCommandGroup()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings(test.platform);
        // Comes after the construction, whose defaults it replaces, and undoes what the case
        // before has reset. Every key then differs from its default when the reset runs.
        StoreSamples();
        c.reset(settings);

        EXPECT_EQ(WrittenKeys(), c.keys);
        const std::set<QString> written(c.keys.begin(), c.keys.end());
        for (const KeyCase& k : Keys()) {
            // Goes over all keys and not just the group: those in it must hold the default, the
            // others still their sample.
            ExpectSame(test.settings->values.at(k.key),
                       written.count(k.key) != 0 ? DefaultOf(k) : k.sample, k.key);
        }
    }
    // Only the reset command ends the app.
    EXPECT_EQ(test.lifetime->exitRequests, 1);
}

TEST_F(AppSettingsTest, ResetGroupsWriteTheDefaultsOfTheirOwnConstruction) {
    test.device->family = QString::fromLatin1(platform::DeviceInfo::kMobileFamily);
    // Kept by hand, because DefaultOf would read the clock after it has been moved.
    const QDateTime made = test.scheduler->Now();
    AppSettings settings(test.platform);

    // Time and family both change after the construction. A reset that worked its defaults out
    // again would write dates ten minutes later and Landscape; the expected values are those fixed
    // when the object was made.
    test.scheduler->AdvanceBy(std::chrono::minutes(10));
    test.device->family = QString::fromLatin1(platform::DeviceInfo::kDesktopFamily);
    settings.ResetRateAppReminder();
    settings.ResetLiveTile();
    settings.ResetAdvancedSettings();

    EXPECT_EQ(settings.LastRateAppReminderShown(), made);
    EXPECT_EQ(settings.LastRateAppCounterIncrement(), made);
    EXPECT_EQ(settings.LastLiveTileRefreshed(), made.toUTC().addMonths(-1));
    EXPECT_EQ(settings.UseDisplayOrientation(), QStringLiteral("Portrait"));
}

// How the reset dialog was closed, and what that should do.
struct ResetOutcome {
    const char* name;
    // Plays the user's part on the fake dialog service while the dialog is showing.
    std::function<void(fakes::FakeDialogService&)> close;
    bool resets;

    friend void PrintTo(const ResetOutcome& c, std::ostream* os) { *os << c.name; }
};

class ResetDialogTest : public AppSettingsTest,
                        public ::testing::WithParamInterface<ResetOutcome> {};

// Reset runs up to the showing of the dialog and waits there. Closing the dialog resumes it on
// this thread, so the task is finished as soon as close returns and the results can be checked
// without pumping events.
TEST_P(ResetDialogTest, OnlyTheResetCommandResetsAndEndsTheApp) {
    AppSettings settings(test.platform);
    StoreSamples();
    // Made by an instance that is gone by the time the dialog closes.
    QCoro::Task<> reset = std::make_unique<AppSettings>(test.platform)->Reset();
    // Leaves only what the answer causes in the log.
    test.settings->writes.clear();

    ASSERT_TRUE(test.dialogs->IsShowing());
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
    EXPECT_FALSE(reset.isReady());
    GetParam().close(*test.dialogs);

    EXPECT_TRUE(reset.isReady());
    // The guard must be free again after every way of closing, a failed showing included;
    // otherwise no later dialog that respects it could open.
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);
    EXPECT_EQ(test.lifetime->exitRequests, GetParam().resets ? 1 : 0);
    EXPECT_EQ(WrittenKeys(), GetParam().resets ? ResetCommandGroup() : std::vector<QString>{});
    // The rating reminder and the live tile keep their state in every case.
    for (const char* key :
         {"firstRateAppReminderShown", "lastRateAppReminderShown", "lastRateAppCounterIncrement",
          "appStartsCounter", "lastLiveTileRefreshed", "lastLiveTileContentRefreshed",
          "lastLiveTileContent"}) {
        // The samples differ from the defaults, so an unwanted reset of one of these keys would
        // show here by value.
        ExpectSame(test.settings->values.at(key), Find(key).sample, key);
    }
}

// Only the explicit command resets. Dismissing, closing without a command and failing to show all
// count as a refusal, so settings are never lost by accident.
INSTANTIATE_TEST_SUITE_P(
    ResetDialog, ResetDialogTest,
    ::testing::Values(
        ResetOutcome{"Reset", [](fakes::FakeDialogService& d) { d.Answer("Reset"); }, true},
        ResetOutcome{"Cancel", [](fakes::FakeDialogService& d) { d.Answer("Cancel"); }, false},
        ResetOutcome{"EscapeOrWindowClosed", [](fakes::FakeDialogService& d) { d.Dismiss(); },
                     false},
        ResetOutcome{"NoCommand", [](fakes::FakeDialogService& d) { d.CloseWithoutCommand(); },
                     false},
        ResetOutcome{"ShowingFailed", [](fakes::FakeDialogService& d) { d.FailShowing(); }, false}),
    [](const ::testing::TestParamInfo<ResetOutcome>& info) { return info.param.name; });

// The reset dialog stays open over a resume, which clears the guard; another dialog takes it.
// Answering the reset dialog then must not free the other dialog's guard.
TEST_F(AppSettingsTest, TheResetDialogLetsGoOnlyOfItsOwnClaimOnTheGuard) {
    const struct {
        const char* answer;
        bool resets;
    } cases[] = {{"Cancel", false}, {"Reset", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        AppSettings settings(test.platform);
        settings.SetLastLocation(QStringLiteral("EU"));
        // The exit count runs on over both rounds, so each round looks at the difference.
        const int exitsBefore = test.lifetime->exitRequests;
        QCoro::Task<> reset = settings.Reset();
        ASSERT_TRUE(test.dialogs->IsShowing());

        // The reset dialog still believes that it holds the guard when the other one takes it. Its
        // release on being answered must therefore recognise that the claim is no longer its own;
        // simply setting the flag to false would let a third dialog open over the other one.
        Tolvane::ClearDialogGuard();
        Tolvane::DialogGuardHold other = Tolvane::DialogGuardHold::Take();
        ASSERT_TRUE(other.Holds());
        test.dialogs->Answer(QString::fromLatin1(c.answer));

        EXPECT_TRUE(reset.isReady());
        EXPECT_TRUE(other.Holds());
        EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
        // The answer itself still counts.
        EXPECT_EQ(settings.LastLocation(), c.resets ? QString() : QStringLiteral("EU"));
        EXPECT_EQ(test.lifetime->exitRequests - exitsBefore, c.resets ? 1 : 0);
        // Without this the next round's Reset would find the guard taken and show no dialog.
        other.Release();
    }
}

TEST_F(AppSettingsTest, ResetDialogAsksWithResetAndCancelAndCancelIsTheDefault) {
    AppSettings settings(test.platform);
    QCoro::Task<> reset = settings.Reset();
    // Stops the test if no dialog was shown, before Last() asks for one.
    ASSERT_EQ(test.dialogs->ShownCount(), 1U);

    const platform::MessageDialog& dialog = test.dialogs->Last();
    EXPECT_EQ(dialog.Content,
              settings.GetStringFromResource(QStringLiteral("MessageBoxResetSettings")));
    // A missing resource gives empty text on both sides of the comparison above, which would then
    // pass, so the text must also be shown to exist.
    EXPECT_FALSE(dialog.Content.isEmpty());
    EXPECT_EQ(dialog.Title, QStringLiteral("Reset all settings?"));
    ASSERT_EQ(dialog.Commands.size(), 2U);
    EXPECT_EQ(dialog.Commands[0].Id, QStringLiteral("Reset"));
    EXPECT_EQ(dialog.Commands[0].Label, QStringLiteral("Reset"));
    EXPECT_EQ(dialog.Commands[1].Id, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.Commands[1].Label, QStringLiteral("Cancel"));
    // Both indexes point at Cancel, the second entry in Commands, so confirming by default and
    // cancelling both keep the settings. They are positions, so they have to change with the order
    // of the commands.
    EXPECT_EQ(dialog.DefaultCommandIndex, 1);
    EXPECT_EQ(dialog.CancelCommandIndex, 1);
    // Closes the dialog so that the waiting task ends before the objects of this test go away.
    test.dialogs->Dismiss();
}

TEST_F(AppSettingsTest, ResetShowsNothingWhileAnotherDialogIsOpen) {
    AppSettings settings(test.platform);
    test.settings->writes.clear();
    // Setting the flag by hand stands for a dialog opened elsewhere.
    Tolvane::AppData::messageBoxAlreadyOpen = true;

    QCoro::Task<> reset = settings.Reset();

    // The task never had to wait, so it is finished on return, and nobody needs to answer anything
    // for it to end.
    EXPECT_TRUE(reset.isReady());
    EXPECT_EQ(test.dialogs->ShownCount(), 0U);
    EXPECT_TRUE(test.settings->writes.empty());
    // The guard belongs to the dialog that is open.
    EXPECT_TRUE(Tolvane::AppData::messageBoxAlreadyOpen);
}

} // namespace
