/*
 * Gives typed access to the app's persistent settings, kept by name in the platform's settings
 * container. One table pairs each key with its stored name, its type and default and, for some
 * numbers, a range; the constructor copies the defaults, computes five of them afresh and stores
 * those whose keys are absent. A getter reads the container, checks the value against the table
 * and falls back to a replacement or default, while setters and resets write straight through. The
 * full reset runs as a coroutine that asks in a dialog first, writes the defaults and then asks
 * the app to exit.
 */
#include "shell/AppSettings.h"

#include "platform/AppLifetime.h"
#include "platform/DeviceInfo.h"
#include "platform/Logging.h"
#include "platform/Scheduler.h"
#include "platform/StringResources.h"
#include "shell/DialogGuard.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace Tolvane {

// The numeric value of a key is its position both in kKeys and in defaults_, so a new key must be
// put at the same place here and in the table, and kKeyCount must grow with them. For example,
// appStartsCounter is 3 and its entry is the fourth of the table. The numbers themselves are never
// stored, only the names, so moving a key in both lists leaves saved settings readable.
enum class AppSettings::Key : std::size_t {
    lastRateAppReminderShown,
    lastRateAppCounterIncrement,
    firstRateAppReminderShown,
    appStartsCounter,
    isAdvancedMode,
    frequencyIsVisible,
    lastAppVersion,
    lastLocation,
    useLanguage,
    useAccentColor,
    accessibilityColors,
    frequencyIsLowBand,
    channelIsGraphView,
    isAutoSorting,
    showNetworkId,
    showBssid,
    useTrapezoid,
    useMoreGraphColors,
    useTheme,
    showSimpleEncryption,
    useFadingGraphs,
    useFadingGraphsOpacityInPercent,
    hideRatingPane,
    maxGraphTimeInMinutes,
    useAdapterId,
    displayStaysOn,
    showLinkSpeed,
    showNetworkCountPerChannelInGraph,
    showRecommendChannelInGraph,
    enableLiveTile,
    minRssi,
    maxRssi,
    intervalValue,
    processedNetworksPerChannelValue,
    rememberFilters,
    forcePortraitOrientation,
    buzzerVolume,
    useDisplayOrientation,
    automaticallyConnectList,
    filterSsidValue,
    filterBarsValue,
    filterLowBandValue,
    filterHighBandValue,
    filterSecureNetworksValue,
    filterOpenNetworksValue,
    filterHiddenNetworksValue,
    filterHideOutOfRangeNetworksValue,
    filterOverlappingOnlyValue,
    filterWifiDirectOnlyValue,
    filterAdHocOnlyValue,
    lastLiveTileRefreshed,
    lastLiveTileContentRefreshed,
    lastLiveTileContent,
};

namespace {

// A stored key: its name, its default (for the five that each instance computes, only its type)
// and, for a number, the range of its control.
struct KeySpec {
    // The name under which the value is saved. After a rename the old entry is no longer
    // recognised by CheckStoredValue, and the constructor stores the default under the new name as
    // if the setting had never been set.
    QString name;
    // The variant alternative held here fixes the type of the key: Check compares a stored value's
    // alternative with it, and the Get and Set calls for the key must use the same type.
    platform::SettingValue standard;
    // Only for int32 and double entries, since Check reads a ranged value as one of these two.
    // Without a range, every bool or string, and every valid date, is accepted.
    std::optional<AppSettings::Range> range = std::nullopt;
};

// The persisted format, in the order of Key.
const std::array<KeySpec, AppSettings::kKeyCount> kKeys = {{
    {QStringLiteral("lastRateAppReminderShown"), QDateTime()},    // made per instance
    {QStringLiteral("lastRateAppCounterIncrement"), QDateTime()}, // made per instance
    {QStringLiteral("firstRateAppReminderShown"), false},
    {QStringLiteral("appStartsCounter"), std::int32_t{0}, AppSettings::kAppStartsCounterRange},
    {QStringLiteral("isAdvancedMode"), false},
    {QStringLiteral("frequencyIsVisible"), false},
    {QStringLiteral("lastAppVersion"), QStringLiteral("")},
    {QStringLiteral("lastLocation"), QStringLiteral("")},
    {QStringLiteral("useLanguage"), QStringLiteral("")},
    {QStringLiteral("useAccentColor"), false},
    {QStringLiteral("accessibilityColors"), true},
    {QStringLiteral("frequencyIsLowBand"), true},
    {QStringLiteral("channelIsGraphView"), false},
    {QStringLiteral("isAutoSorting"), false},
    {QStringLiteral("showNetworkId"), false},
    {QStringLiteral("showBssid"), false},
    {QStringLiteral("useTrapezoid"), false},
    {QStringLiteral("useMoreGraphColors"), true},
    {QStringLiteral("useTheme"), QStringLiteral("")},
    {QStringLiteral("showSimpleEncryption"), false},
    {QStringLiteral("useFadingGraphs"), true},
    {QStringLiteral("useFadingGraphsOpacityInPercent"), 20.0,
     AppSettings::kUseFadingGraphsOpacityInPercentRange},
    {QStringLiteral("hideRatingPane"), false},
    {QStringLiteral("maxGraphTimeInMinutes"), 2.0, AppSettings::kMaxGraphTimeInMinutesRange},
    {QStringLiteral("useAdapterId"), QStringLiteral("")},
    {QStringLiteral("displayStaysOn"), false},
    {QStringLiteral("showLinkSpeed"), true},
    {QStringLiteral("showNetworkCountPerChannelInGraph"), false},
    {QStringLiteral("showRecommendChannelInGraph"), true},
    {QStringLiteral("enableLiveTile"), true},
    {QStringLiteral("minRssi"), -100.0, AppSettings::kMinRssiRange},
    {QStringLiteral("maxRssi"), -10.0, AppSettings::kMaxRssiRange},
    {QStringLiteral("intervalValue"), std::int32_t{0}, AppSettings::kIntervalValueRange},
    {QStringLiteral("processedNetworksPerChannelValue"), std::int32_t{55},
     AppSettings::kProcessedNetworksPerChannelValueRange},
    {QStringLiteral("rememberFilters"), false},
    {QStringLiteral("forcePortraitOrientation"), false},
    {QStringLiteral("buzzerVolume"), 100.0, AppSettings::kBuzzerVolumeRange},
    {QStringLiteral("useDisplayOrientation"), QString()}, // made per instance
    {QStringLiteral("automaticallyConnectList"), QStringLiteral("")},
    {QStringLiteral("filterSsidValue"), AppSettings::FilterSsidStandardValue()},
    {QStringLiteral("filterBarsValue"), AppSettings::FilterBarsStandardValue(),
     AppSettings::kFilterBarsValueRange},
    {QStringLiteral("filterLowBandValue"), AppSettings::FilterLowBandStandardValue()},
    {QStringLiteral("filterHighBandValue"), AppSettings::FilterHighBandStandardValue()},
    {QStringLiteral("filterSecureNetworksValue"), AppSettings::FilterSecureNetworksStandardValue()},
    {QStringLiteral("filterOpenNetworksValue"), AppSettings::FilterOpenNetworksStandardValue()},
    {QStringLiteral("filterHiddenNetworksValue"), AppSettings::FilterHiddenNetworksStandardValue()},
    {QStringLiteral("filterHideOutOfRangeNetworksValue"),
     AppSettings::FilterHideOutOfRangeNetworksStandardValue()},
    {QStringLiteral("filterOverlappingOnlyValue"),
     AppSettings::FilterOverlappingOnlyStandardValue()},
    {QStringLiteral("filterWifiDirectOnlyValue"), AppSettings::FilterWifiDirectOnlyStandardValue()},
    {QStringLiteral("filterAdHocOnlyValue"), AppSettings::FilterAdHocOnlyStandardValue()},
    {QStringLiteral("lastLiveTileRefreshed"), QDateTime()},        // made per instance
    {QStringLiteral("lastLiveTileContentRefreshed"), QDateTime()}, // made per instance
    {QStringLiteral("lastLiveTileContent"), QStringLiteral("")},
}};

// A scoped enum does not convert to a number by itself; this is the one place where a key becomes
// an array index.
constexpr std::size_t Index(AppSettings::Key key) {
    return static_cast<std::size_t>(key);
}

// Gives the present moment with its UTC offset fixed, instead of a time tied to the system's time
// zone. 14:00 in a zone two hours ahead of UTC becomes 14:00 with an offset of 7200 seconds: the
// same instant and the same clock reading, which later changes of the zone's rules or of daylight
// saving do not shift.
QDateTime LocalNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc());
}

// Names a value's type for the log text built in Check. The case numbers follow the order of the
// alternatives in platform::SettingValue, so a change of that order must be made here too; the
// default case stands for the date.
QString TypeName(const platform::SettingValue& value) {
    switch (value.index()) {
    case 0:
        return QStringLiteral("a bool");
    case 1:
        return QStringLiteral("an int32");
    case 2:
        return QStringLiteral("a double");
    case 3:
        return QStringLiteral("a string");
    default:
        return QStringLiteral("a datetime");
    }
}

// Whether the app can use a stored value of this key as it is, and what it uses instead. A value
// of the wrong type or a date that is not one counts as missing; so does a number that is not
// finite. A number outside its control's range is read as the range's nearest end (or counts as
// missing, where its range says so).
std::optional<platform::SettingRepair> Check(const KeySpec& entry,
                                             const platform::SettingValue& value) {
    // Types are compared strictly and nothing is converted. An int32 of -100 stored for minRssi,
    // whose default is a double, is refused with "an int32 where a double belongs". This test has
    // to come first, because the steps below rely on the value having the type of its entry.
    if (value.index() != entry.standard.index()) {
        return platform::SettingRepair{QStringLiteral("%1 where %2 belongs; the default is used")
                                           .arg(TypeName(value), TypeName(entry.standard)),
                                       std::nullopt};
    }
    // Only the stored value is tested for validity. The dates in the table are themselves invalid
    // placeholders that lend nothing but their type.
    if (const auto* date = std::get_if<QDateTime>(&value); date && !date->isValid()) {
        return platform::SettingRepair{QStringLiteral("no date; the default is used"),
                                       std::nullopt};
    }
    if (!entry.range) {
        return std::nullopt;
    }
    // From here on the value is an int32 or a double, so a null pointer means a double. Every
    // int32 fits into a double exactly, which lets one comparison serve both types without
    // rounding.
    const auto* whole = std::get_if<std::int32_t>(&value);
    const double number = whole ? static_cast<double>(*whole) : std::get<double>(value);
    // Must come before the clamping: a NaN compares false with everything, so it would pass
    // through std::clamp unchanged, differ from itself in the equality test and be offered as its
    // own replacement. An infinity is refused here as well, rather than being read as an end of
    // the range.
    if (!std::isfinite(number)) {
        return platform::SettingRepair{
            QStringLiteral("%1 is not a finite number; the default is used").arg(number),
            std::nullopt};
    }
    // Clamping leaves a number within the range, ends included, as it is, so equality means the
    // value is usable. With a range of 0 to 10, for instance, 10 stays 10 and is accepted, while
    // 12 becomes 10 and goes on to the next test.
    const double nearest = std::clamp(number, entry.range->minimum, entry.range->maximum);
    if (nearest == number) {
        return std::nullopt;
    }
    // The range itself decides between its nearest end and the default; an empty replacement is
    // how the caller learns that the default applies.
    if (!entry.range->outsideReadsNearest) {
        return platform::SettingRepair{QStringLiteral("%1 is outside %2 to %3; the default is used")
                                           .arg(number)
                                           .arg(entry.range->minimum)
                                           .arg(entry.range->maximum),
                                       std::nullopt};
    }
    // The replacement must hold the same alternative as the entry, because Get takes it out with
    // std::get<T>. A clamped int32 is therefore turned back from double into int32.
    const platform::SettingValue replacement =
        whole ? platform::SettingValue(static_cast<std::int32_t>(nearest))
              : platform::SettingValue(nearest);
    return platform::SettingRepair{QStringLiteral("%1 is outside %2 to %3; %4 is used")
                                       .arg(number)
                                       .arg(entry.range->minimum)
                                       .arg(entry.range->maximum)
                                       .arg(nearest),
                                   replacement};
}

} // namespace

// Lets code that knows only a name and a raw value get the same verdict as Get, since both go
// through Check. An empty result has two meanings, a usable value or a name that is not in the
// table. It needs no defaults of an instance, so a repair without a replacement only says that a
// default is due, not which one.
std::optional<platform::SettingRepair>
AppSettings::CheckStoredValue(const QString& key, const platform::SettingValue& value) {
    for (const KeySpec& entry : kKeys) {
        if (entry.name == key) {
            return Check(entry, value);
        }
    }
    // Not the app's: kept as it is.
    return std::nullopt;
}

// The settings container is the one service that must be present, as the getters and setters use
// it without a further check. The scheduler and the device information may be missing here, and
// the strings, dialogs and lifetime are tested where they are used.
AppSettings::AppSettings(const platform::Platform& platform) : platform_(platform) {
    if (!platform_.settings) {
        throw std::invalid_argument("AppSettings needs a settings container");
    }
    // The scheduler's clock goes first, so all the date defaults follow the same time as the rest
    // of the platform layer; the system clock serves only when there is no scheduler.
    const QDateTime now = platform_.scheduler ? platform_.scheduler->Now() : LocalNow();
    // Qt's month arithmetic keeps the day or, where the month is shorter, takes its last day.
    const QDateTime monthBack = now.toUTC().addMonths(-1);
    // Without device information the device does not count as mobile, so the orientation default
    // becomes "Landscape".
    const bool isMobile =
        platform_.deviceInfo &&
        platform_.deviceInfo->DeviceFamily() == QLatin1String(platform::DeviceInfo::kMobileFamily);
    const QString orientation = isMobile ? QStringLiteral("Portrait") : QStringLiteral("Landscape");

    // The whole table is copied first and the five computed defaults then replace their
    // placeholders. Both steps must be done before the loop that stores missing keys, or invalid
    // dates and a null orientation would be saved.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        defaults_[i] = kKeys[i].standard;
    }
    defaults_[Index(Key::lastRateAppReminderShown)] = now;
    defaults_[Index(Key::lastRateAppCounterIncrement)] = now;
    defaults_[Index(Key::useDisplayOrientation)] = orientation;
    // The month is subtracted in UTC, so the UTC date counts and not the local one. For 1 March
    // 01:00 at two hours ahead of UTC, the starting point is 28 February 23:00 UTC and the default
    // is 28 January 23:00 UTC.
    defaults_[Index(Key::lastLiveTileRefreshed)] = monthBack;
    defaults_[Index(Key::lastLiveTileContentRefreshed)] = monthBack;

    // A key that holds any value is left alone: one that cannot be used as stored reads as its
    // default (or nearest allowed value), and the settings file sets its original aside as it
    // reads it.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        // Tests for presence only, not for usability. Since the first instance fills the gaps, a
        // later one finds these keys present and leaves them, though it still has date defaults of
        // its own for resets.
        if (!platform_.settings->Value(kKeys[i].name)) {
            platform_.settings->SetValue(kKeys[i].name, defaults_[i]);
        }
    }
}

// Reads the container on every call, so a change made through another instance on the same
// container is seen at once. T must be the type of the key's table entry: Check has matched the
// stored value with the entry, not with T, and std::get throws std::bad_variant_access on a
// mismatch.
template <typename T> T AppSettings::Get(Key key) const {
    const KeySpec& entry = kKeys[Index(key)];
    const std::optional<platform::SettingValue> stored = platform_.settings->Value(entry.name);
    if (stored) {
        const std::optional<platform::SettingRepair> repair = Check(entry, *stored);
        if (!repair) {
            return std::get<T>(*stored);
        }
        // A repair is logged and applied to this read only; nothing is written back, so the next
        // read of the same stored value checks and logs it again. A bool stored for minRssi, for
        // example, is logged and read as -100.
        platform::LogFailure(
            platform::lcSettings(), QtWarningMsg,
            QStringLiteral("the stored \"%1\" cannot be used as it is").arg(entry.name),
            repair->reason);
        if (repair->replacement) {
            return std::get<T>(*repair->replacement);
        }
    }
    // Reached when the key is absent, or when its value has no usable replacement. The instance's
    // own defaults are used and not the table's, whose five placeholders are no real values.
    return std::get<T>(defaults_[Index(key)]);
}

// Naming T builds exactly that alternative of the variant, with no conversion choosing another
// one. Ranges are not applied here: a number outside its range is handed to the container as given
// and corrected when it is read, so a getter may return something other than what was just set.
template <typename T> void AppSettings::Set(Key key, const T& value) {
    platform_.settings->SetValue(kKeys[Index(key)].name,
                                 platform::SettingValue(std::in_place_type<T>, value));
}

// Writes the default instead of removing the key. For the date keys that is the value computed
// when this instance was constructed, not one computed at the time of the call.
void AppSettings::WriteDefault(Key key) {
    platform_.settings->SetValue(kKeys[Index(key)].name, defaults_[Index(key)]);
}

// The accessors from here on are one pair for each key, and the type named in both halves must be
// the one in the key's table entry. A setter with another type would store a value that the getter
// then refuses in favour of the default.
QDateTime AppSettings::LastRateAppReminderShown() const {
    return Get<QDateTime>(Key::lastRateAppReminderShown);
}
void AppSettings::SetLastRateAppReminderShown(const QDateTime& value) {
    Set<QDateTime>(Key::lastRateAppReminderShown, value);
}

QDateTime AppSettings::LastRateAppCounterIncrement() const {
    return Get<QDateTime>(Key::lastRateAppCounterIncrement);
}
void AppSettings::SetLastRateAppCounterIncrement(const QDateTime& value) {
    Set<QDateTime>(Key::lastRateAppCounterIncrement, value);
}

// None of the resets in this class writes this key, so once set to true it stays true until the
// setter clears it.
bool AppSettings::FirstRateAppReminderShown() const {
    return Get<bool>(Key::firstRateAppReminderShown);
}
void AppSettings::SetFirstRateAppReminderShown(bool value) {
    Set<bool>(Key::firstRateAppReminderShown, value);
}

// Only the stored count; nothing here raises it. ResetRateAppReminder puts it back to 0.
std::int32_t AppSettings::AppStartsCounter() const {
    return Get<std::int32_t>(Key::appStartsCounter);
}
void AppSettings::SetAppStartsCounter(std::int32_t value) {
    Set<std::int32_t>(Key::appStartsCounter, value);
}

bool AppSettings::IsAdvancedMode() const {
    return Get<bool>(Key::isAdvancedMode);
}
void AppSettings::SetIsAdvancedMode(bool value) {
    Set<bool>(Key::isAdvancedMode, value);
}

bool AppSettings::FrequencyIsVisible() const {
    return Get<bool>(Key::frequencyIsVisible);
}
void AppSettings::SetFrequencyIsVisible(bool value) {
    Set<bool>(Key::frequencyIsVisible, value);
}

QString AppSettings::LastAppVersion() const {
    return Get<QString>(Key::lastAppVersion);
}
void AppSettings::SetLastAppVersion(const QString& value) {
    Set<QString>(Key::lastAppVersion, value);
}

QString AppSettings::LastLocation() const {
    return Get<QString>(Key::lastLocation);
}
void AppSettings::SetLastLocation(const QString& value) {
    Set<QString>(Key::lastLocation, value);
}

QString AppSettings::UseLanguage() const {
    return Get<QString>(Key::useLanguage);
}
void AppSettings::SetUseLanguage(const QString& value) {
    Set<QString>(Key::useLanguage, value);
}

bool AppSettings::UseAccentColor() const {
    return Get<bool>(Key::useAccentColor);
}
void AppSettings::SetUseAccentColor(bool value) {
    Set<bool>(Key::useAccentColor, value);
}

bool AppSettings::AccessibilityColors() const {
    return Get<bool>(Key::accessibilityColors);
}
void AppSettings::SetAccessibilityColors(bool value) {
    Set<bool>(Key::accessibilityColors, value);
}

bool AppSettings::FrequencyIsLowBand() const {
    return Get<bool>(Key::frequencyIsLowBand);
}
void AppSettings::SetFrequencyIsLowBand(bool value) {
    Set<bool>(Key::frequencyIsLowBand, value);
}

bool AppSettings::ChannelIsGraphView() const {
    return Get<bool>(Key::channelIsGraphView);
}
void AppSettings::SetChannelIsGraphView(bool value) {
    Set<bool>(Key::channelIsGraphView, value);
}

bool AppSettings::IsAutoSorting() const {
    return Get<bool>(Key::isAutoSorting);
}
void AppSettings::SetIsAutoSorting(bool value) {
    Set<bool>(Key::isAutoSorting, value);
}

bool AppSettings::ShowNetworkId() const {
    return Get<bool>(Key::showNetworkId);
}
void AppSettings::SetShowNetworkId(bool value) {
    Set<bool>(Key::showNetworkId, value);
}

bool AppSettings::ShowBssid() const {
    return Get<bool>(Key::showBssid);
}
void AppSettings::SetShowBssid(bool value) {
    Set<bool>(Key::showBssid, value);
}

bool AppSettings::UseTrapezoid() const {
    return Get<bool>(Key::useTrapezoid);
}
void AppSettings::SetUseTrapezoid(bool value) {
    Set<bool>(Key::useTrapezoid, value);
}

bool AppSettings::UseMoreGraphColors() const {
    return Get<bool>(Key::useMoreGraphColors);
}
void AppSettings::SetUseMoreGraphColors(bool value) {
    Set<bool>(Key::useMoreGraphColors, value);
}

QString AppSettings::UseTheme() const {
    return Get<QString>(Key::useTheme);
}
void AppSettings::SetUseTheme(const QString& value) {
    Set<QString>(Key::useTheme, value);
}

bool AppSettings::ShowSimpleEncryption() const {
    return Get<bool>(Key::showSimpleEncryption);
}
void AppSettings::SetShowSimpleEncryption(bool value) {
    Set<bool>(Key::showSimpleEncryption, value);
}

bool AppSettings::UseFadingGraphs() const {
    return Get<bool>(Key::useFadingGraphs);
}
void AppSettings::SetUseFadingGraphs(bool value) {
    Set<bool>(Key::useFadingGraphs, value);
}

// Both the default of 20 and the range are doubles, so a whole number must still be stored as a
// double; an int32 of 30 would count as the wrong type and read as 20.
double AppSettings::UseFadingGraphsOpacityInPercent() const {
    return Get<double>(Key::useFadingGraphsOpacityInPercent);
}
void AppSettings::SetUseFadingGraphsOpacityInPercent(double value) {
    Set<double>(Key::useFadingGraphsOpacityInPercent, value);
}

bool AppSettings::HideRatingPane() const {
    return Get<bool>(Key::hideRatingPane);
}
void AppSettings::SetHideRatingPane(bool value) {
    Set<bool>(Key::hideRatingPane, value);
}

double AppSettings::MaxGraphTimeInMinutes() const {
    return Get<double>(Key::maxGraphTimeInMinutes);
}
void AppSettings::SetMaxGraphTimeInMinutes(double value) {
    Set<double>(Key::maxGraphTimeInMinutes, value);
}

QString AppSettings::UseAdapterId() const {
    return Get<QString>(Key::useAdapterId);
}
void AppSettings::SetUseAdapterId(const QString& value) {
    Set<QString>(Key::useAdapterId, value);
}

bool AppSettings::DisplayStaysOn() const {
    return Get<bool>(Key::displayStaysOn);
}
void AppSettings::SetDisplayStaysOn(bool value) {
    Set<bool>(Key::displayStaysOn, value);
}

bool AppSettings::ShowLinkSpeed() const {
    return Get<bool>(Key::showLinkSpeed);
}
void AppSettings::SetShowLinkSpeed(bool value) {
    Set<bool>(Key::showLinkSpeed, value);
}

bool AppSettings::ShowNetworkCountPerChannelInGraph() const {
    return Get<bool>(Key::showNetworkCountPerChannelInGraph);
}
void AppSettings::SetShowNetworkCountPerChannelInGraph(bool value) {
    Set<bool>(Key::showNetworkCountPerChannelInGraph, value);
}

bool AppSettings::ShowRecommendChannelInGraph() const {
    return Get<bool>(Key::showRecommendChannelInGraph);
}
void AppSettings::SetShowRecommendChannelInGraph(bool value) {
    Set<bool>(Key::showRecommendChannelInGraph, value);
}

bool AppSettings::EnableLiveTile() const {
    return Get<bool>(Key::enableLiveTile);
}
void AppSettings::SetEnableLiveTile(bool value) {
    Set<bool>(Key::enableLiveTile, value);
}

// The lower and upper signal limits are each checked against their own range and never against
// each other. Code that needs the minimum to lie below the maximum has to ensure it itself.
double AppSettings::MinRssi() const {
    return Get<double>(Key::minRssi);
}
void AppSettings::SetMinRssi(double value) {
    Set<double>(Key::minRssi, value);
}

double AppSettings::MaxRssi() const {
    return Get<double>(Key::maxRssi);
}
void AppSettings::SetMaxRssi(double value) {
    Set<double>(Key::maxRssi, value);
}

std::int32_t AppSettings::IntervalValue() const {
    return Get<std::int32_t>(Key::intervalValue);
}
void AppSettings::SetIntervalValue(std::int32_t value) {
    Set<std::int32_t>(Key::intervalValue, value);
}

std::int32_t AppSettings::ProcessedNetworksPerChannelValue() const {
    return Get<std::int32_t>(Key::processedNetworksPerChannelValue);
}
void AppSettings::SetProcessedNetworksPerChannelValue(std::int32_t value) {
    Set<std::int32_t>(Key::processedNetworksPerChannelValue, value);
}

// A stored choice only: neither this getter nor its setter touches the filter values.
// ResetAdvancedSettings resets it together with them, whereas ResetFilters leaves it alone.
bool AppSettings::RememberFilters() const {
    return Get<bool>(Key::rememberFilters);
}
void AppSettings::SetRememberFilters(bool value) {
    Set<bool>(Key::rememberFilters, value);
}

bool AppSettings::ForcePortraitOrientation() const {
    return Get<bool>(Key::forcePortraitOrientation);
}
void AppSettings::SetForcePortraitOrientation(bool value) {
    Set<bool>(Key::forcePortraitOrientation, value);
}

double AppSettings::BuzzerVolume() const {
    return Get<double>(Key::buzzerVolume);
}
void AppSettings::SetBuzzerVolume(double value) {
    Set<double>(Key::buzzerVolume, value);
}

// The default depends on the device family found by the constructor. Strings have no range, so any
// stored text is returned, not only "Portrait" or "Landscape", and callers must cope with others.
QString AppSettings::UseDisplayOrientation() const {
    return Get<QString>(Key::useDisplayOrientation);
}
void AppSettings::SetUseDisplayOrientation(const QString& value) {
    Set<QString>(Key::useDisplayOrientation, value);
}

QString AppSettings::AutomaticallyConnectList() const {
    return Get<QString>(Key::automaticallyConnectList);
}
void AppSettings::SetAutomaticallyConnectList(const QString& value) {
    Set<QString>(Key::automaticallyConnectList, value);
}

QString AppSettings::FilterSsidValue() const {
    return Get<QString>(Key::filterSsidValue);
}
void AppSettings::SetFilterSsidValue(const QString& value) {
    Set<QString>(Key::filterSsidValue, value);
}

// A double although it sits among the bool filters; its default must be a double as well, since
// the type of the table entry is taken from FilterBarsStandardValue.
double AppSettings::FilterBarsValue() const {
    return Get<double>(Key::filterBarsValue);
}
void AppSettings::SetFilterBarsValue(double value) {
    Set<double>(Key::filterBarsValue, value);
}

bool AppSettings::FilterLowBandValue() const {
    return Get<bool>(Key::filterLowBandValue);
}
void AppSettings::SetFilterLowBandValue(bool value) {
    Set<bool>(Key::filterLowBandValue, value);
}

bool AppSettings::FilterHighBandValue() const {
    return Get<bool>(Key::filterHighBandValue);
}
void AppSettings::SetFilterHighBandValue(bool value) {
    Set<bool>(Key::filterHighBandValue, value);
}

bool AppSettings::FilterSecureNetworksValue() const {
    return Get<bool>(Key::filterSecureNetworksValue);
}
void AppSettings::SetFilterSecureNetworksValue(bool value) {
    Set<bool>(Key::filterSecureNetworksValue, value);
}

bool AppSettings::FilterOpenNetworksValue() const {
    return Get<bool>(Key::filterOpenNetworksValue);
}
void AppSettings::SetFilterOpenNetworksValue(bool value) {
    Set<bool>(Key::filterOpenNetworksValue, value);
}

bool AppSettings::FilterHiddenNetworksValue() const {
    return Get<bool>(Key::filterHiddenNetworksValue);
}
void AppSettings::SetFilterHiddenNetworksValue(bool value) {
    Set<bool>(Key::filterHiddenNetworksValue, value);
}

bool AppSettings::FilterHideOutOfRangeNetworksValue() const {
    return Get<bool>(Key::filterHideOutOfRangeNetworksValue);
}
void AppSettings::SetFilterHideOutOfRangeNetworksValue(bool value) {
    Set<bool>(Key::filterHideOutOfRangeNetworksValue, value);
}

bool AppSettings::FilterOverlappingOnlyValue() const {
    return Get<bool>(Key::filterOverlappingOnlyValue);
}
void AppSettings::SetFilterOverlappingOnlyValue(bool value) {
    Set<bool>(Key::filterOverlappingOnlyValue, value);
}

bool AppSettings::FilterWifiDirectOnlyValue() const {
    return Get<bool>(Key::filterWifiDirectOnlyValue);
}
void AppSettings::SetFilterWifiDirectOnlyValue(bool value) {
    Set<bool>(Key::filterWifiDirectOnlyValue, value);
}

bool AppSettings::FilterAdHocOnlyValue() const {
    return Get<bool>(Key::filterAdHocOnlyValue);
}
void AppSettings::SetFilterAdHocOnlyValue(bool value) {
    Set<bool>(Key::filterAdHocOnlyValue, value);
}

// Until a refresh has been recorded this reads as one month before the first start, given in UTC,
// unlike the rate reminder dates, which start at the current time with the clock's own offset.
QDateTime AppSettings::LastLiveTileRefreshed() const {
    return Get<QDateTime>(Key::lastLiveTileRefreshed);
}
void AppSettings::SetLastLiveTileRefreshed(const QDateTime& value) {
    Set<QDateTime>(Key::lastLiveTileRefreshed, value);
}

QDateTime AppSettings::LastLiveTileContentRefreshed() const {
    return Get<QDateTime>(Key::lastLiveTileContentRefreshed);
}
void AppSettings::SetLastLiveTileContentRefreshed(const QDateTime& value) {
    Set<QDateTime>(Key::lastLiveTileContentRefreshed, value);
}

QString AppSettings::LastLiveTileContent() const {
    return Get<QString>(Key::lastLiveTileContent);
}
void AppSettings::SetLastLiveTileContent(const QString& value) {
    Set<QString>(Key::lastLiveTileContent, value);
}

// Never returns a null string: a missing resource service and a null text both give a string
// literal, and a QStringLiteral is not null even when it is empty. The dialog texts below can thus
// be used without a check.
QString AppSettings::GetStringFromResource(const QString& key) const {
    if (!platform_.strings) {
        return QStringLiteral("");
    }
    const QString text = platform_.strings->GetString(key);
    return text.isNull() ? QStringLiteral("") : text;
}

// A new filter key has to be added to this list by hand, or it will survive every reset; the full
// reset and the reset of the advanced settings reach the filters only through here.
void AppSettings::ResetFilters() {
    for (const Key key : {Key::filterSsidValue, Key::filterBarsValue, Key::filterLowBandValue,
                          Key::filterHighBandValue, Key::filterSecureNetworksValue,
                          Key::filterOpenNetworksValue, Key::filterHiddenNetworksValue,
                          Key::filterHideOutOfRangeNetworksValue, Key::filterOverlappingOnlyValue,
                          Key::filterWifiDirectOnlyValue, Key::filterAdHocOnlyValue}) {
        WriteDefault(key);
    }
}

// Covers the eight keys listed and, through ResetFilters, the filters. The full reset calls it
// too, so a key added here need not be repeated in CommandInvokedHandler.
void AppSettings::ResetAdvancedSettings() {
    for (const Key key :
         {Key::displayStaysOn, Key::minRssi, Key::maxRssi, Key::forcePortraitOrientation,
          Key::buzzerVolume, Key::useDisplayOrientation, Key::automaticallyConnectList,
          Key::rememberFilters}) {
        WriteDefault(key);
    }
    ResetFilters();
}

// Both dates go back to the moment this instance was constructed. For an instance made at 09:00
// and reset at 17:00, 09:00 is written. FirstRateAppReminderShown is left as it is.
void AppSettings::ResetRateAppReminder() {
    WriteDefault(Key::lastRateAppReminderShown);
    WriteDefault(Key::lastRateAppCounterIncrement);
    WriteDefault(Key::appStartsCounter);
}

// The full reset does not include these three keys; they return to their defaults only through
// this call.
void AppSettings::ResetLiveTile() {
    WriteDefault(Key::lastLiveTileRefreshed);
    WriteDefault(Key::lastLiveTileContentRefreshed);
    WriteDefault(Key::lastLiveTileContent);
}

// Not a coroutine itself: it passes a copy of this object to one, so the task does not depend on
// this instance living until the user answers.
QCoro::Task<> AppSettings::Reset() {
    return ShowResetDialog(*this);
}

// Takes the settings by value, which places the copy in the coroutine's frame, where it lasts
// across the suspension. The copy writes to the same container and carries the same defaults as
// the object it was made from.
QCoro::Task<> AppSettings::ShowResetDialog(AppSettings self) {
    if (!self.platform_.dialogs) {
        co_return;
    }
    platform::MessageDialog dialog;
    dialog.Content = self.GetStringFromResource(QStringLiteral("MessageBoxResetSettings"));
    dialog.Title = self.GetStringFromResource(QStringLiteral("MessageBoxResetSettingsTitle"));
    // The default and cancel indices below count positions in this list, 0 for the reset and 1 for
    // cancelling, so reordering the commands means changing them too. The handler goes by the
    // second string of each, the id, which stays the same in every language.
    dialog.Commands = {
        {self.GetStringFromResource(QStringLiteral("MessageBoxButtonReset")),
         QStringLiteral("Reset")},
        {self.GetStringFromResource(QStringLiteral("MessageBoxButtonCancel")),
         QStringLiteral("Cancel")},
    };
    // Enter and Escape both keep the settings.
    dialog.DefaultCommandIndex = 1;
    dialog.CancelCommandIndex = 1;
    // Covers the showing of the dialog as well as the handler's writes, so a std::exception from
    // either ends in the log and not in the task.
    try {
        // A named task: GCC 12 may destroy a temporary inside a co_await expression twice.
        auto shown =
            ShowHeldDialog(*self.platform_.dialogs, std::move(dialog), DialogGuardHold::Take(),
                           [&self](const platform::UICommand& command, DialogGuardHold hold) {
                               // The captured reference stays valid because self belongs to this
                               // coroutine's frame, which is kept while the dialog is awaited. The
                               // hold on the dialog guard is moved along, making the handler
                               // responsible for letting it go.
                               self.CommandInvokedHandler(command, std::move(hold));
                           });
        co_await std::move(shown);
    } catch (const std::exception&) {
        // Nobody waits for this dialog; a failed show or write leaves the settings as they are
        // and its claim on the guard let go of.
        platform::LogFailure(platform::lcSettings(), QtWarningMsg,
                             "the reset of the settings failed", platform::CurrentFailure());
    }
}

// Acts only on the id "Reset"; any other command changes nothing and merely releases the guard.
// Seven keys are left out of the full reset on purpose of the lists: the four of the rate reminder
// and the three of the live tile's last refresh. Taking the hold by value means it is also
// destroyed when a write throws.
void AppSettings::CommandInvokedHandler(const platform::UICommand& command, DialogGuardHold hold) {
    if (command.Id == QLatin1String("Reset")) {
        for (const Key key : {Key::isAdvancedMode,
                              Key::frequencyIsVisible,
                              Key::lastAppVersion,
                              Key::lastLocation,
                              Key::useLanguage,
                              Key::useAccentColor,
                              Key::accessibilityColors,
                              Key::frequencyIsLowBand,
                              Key::channelIsGraphView,
                              Key::isAutoSorting,
                              Key::showNetworkId,
                              Key::showBssid,
                              Key::useTrapezoid,
                              Key::useMoreGraphColors,
                              Key::useTheme,
                              Key::showSimpleEncryption,
                              Key::enableLiveTile,
                              Key::useFadingGraphs,
                              Key::useFadingGraphsOpacityInPercent,
                              Key::hideRatingPane,
                              Key::maxGraphTimeInMinutes,
                              Key::useAdapterId,
                              Key::showLinkSpeed,
                              Key::showNetworkCountPerChannelInGraph,
                              Key::showRecommendChannelInGraph,
                              Key::intervalValue,
                              Key::processedNetworksPerChannelValue}) {
            WriteDefault(key);
        }
        ResetAdvancedSettings();
        // The reset values apply at the next start.
        if (platform_.lifetime) {
            // Comes after all the defaults have been written, so the app is not asked to leave
            // halfway through the reset. Without a lifetime service the app runs on, with the
            // defaults already in the container.
            platform_.lifetime->Exit();
        }
    }
    // The guard is kept until the writes are finished, so no other guarded dialog opens over
    // settings that are only partly reset.
    hold.Release();
}

} // namespace Tolvane
