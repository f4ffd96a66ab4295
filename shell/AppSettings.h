#pragma once

#include "platform/MessageDialog.h"
#include "platform/Platform.h"
#include "platform/SettingsContainer.h"
#include "shell/DialogGuard.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <qcoro/qcorotask.h>

namespace Tolvane {

// The range of a numeric setting's control. A stored value outside it is read as the nearest
// end, or as the default where the nearest end is no likely wish.
struct SettingRange {
    double minimum = 0.0;
    double maximum = 0.0;
    bool outsideReadsNearest = true;
};

// The app's persistent settings: a typed view of the one settings container, which every
// instance shares. Making an instance writes the default of every key that is missing; every
// read goes to the container and every write straight into it. A stored value is used only when
// it is of the key's type and, for a number, finite and inside its control's range: a
// hand-edited or older settings file never stops the app. CheckStoredValue says what is read
// instead; the settings file applies it when it reads the file, so that the original is kept.
class AppSettings {
public:
    using Range = SettingRange;
    // A pace far beyond the slider is a slip, not a wish for the slowest one, which takes many
    // seconds to fill the list: the standard pace serves better.
    static constexpr Range kIntervalValueRange{0.0, 10.0, false};
    static constexpr Range kProcessedNetworksPerChannelValueRange{5.0, 55.0};
    // The history slider shows seconds: 30 s to 30 min.
    static constexpr Range kMaxGraphTimeInMinutesRange{0.5, 30.0};
    static constexpr Range kUseFadingGraphsOpacityInPercentRange{0.0, 100.0};
    static constexpr Range kBuzzerVolumeRange{0.0, 100.0};
    static constexpr Range kMinRssiRange{-100.0, -40.0};
    // The upper border's switch stands for 0 dBm (on) or -10 dBm (off).
    static constexpr Range kMaxRssiRange{-10.0, 0.0};
    static constexpr Range kFilterBarsValueRange{0.0, 4.0};
    // A count of starts; it never goes below nothing.
    static constexpr Range kAppStartsCounterRange{0.0, 2147483647.0};

    // What the app reads for a value stored under a key when it cannot use it as stored, and
    // why; nothing when it can (and for keys that are not the app's).
    static std::optional<platform::SettingRepair>
    CheckStoredValue(const QString& key, const platform::SettingValue& value);

    // Needs platform.settings; the clock, the device facts, the texts, the dialogs and the
    // application's lifetime are used where present (the clock falls back to the system's, the
    // orientation default to landscape).
    explicit AppSettings(const platform::Platform& platform);

    QDateTime LastRateAppReminderShown() const;
    void SetLastRateAppReminderShown(const QDateTime& value);
    QDateTime LastRateAppCounterIncrement() const;
    void SetLastRateAppCounterIncrement(const QDateTime& value);
    bool FirstRateAppReminderShown() const;
    void SetFirstRateAppReminderShown(bool value);
    std::int32_t AppStartsCounter() const;
    void SetAppStartsCounter(std::int32_t value);
    bool IsAdvancedMode() const;
    void SetIsAdvancedMode(bool value);
    bool FrequencyIsVisible() const;
    void SetFrequencyIsVisible(bool value);
    QString LastAppVersion() const;
    void SetLastAppVersion(const QString& value);
    QString LastLocation() const;
    void SetLastLocation(const QString& value);
    QString UseLanguage() const;
    void SetUseLanguage(const QString& value);
    bool UseAccentColor() const;
    void SetUseAccentColor(bool value);
    bool AccessibilityColors() const;
    void SetAccessibilityColors(bool value);
    bool FrequencyIsLowBand() const;
    void SetFrequencyIsLowBand(bool value);
    bool ChannelIsGraphView() const;
    void SetChannelIsGraphView(bool value);
    bool IsAutoSorting() const;
    void SetIsAutoSorting(bool value);
    bool ShowNetworkId() const;
    void SetShowNetworkId(bool value);
    bool ShowBssid() const;
    void SetShowBssid(bool value);
    bool UseTrapezoid() const;
    void SetUseTrapezoid(bool value);
    bool UseMoreGraphColors() const;
    void SetUseMoreGraphColors(bool value);
    QString UseTheme() const;
    void SetUseTheme(const QString& value);
    bool ShowSimpleEncryption() const;
    void SetShowSimpleEncryption(bool value);
    bool UseFadingGraphs() const;
    void SetUseFadingGraphs(bool value);
    double UseFadingGraphsOpacityInPercent() const;
    void SetUseFadingGraphsOpacityInPercent(double value);
    bool HideRatingPane() const;
    void SetHideRatingPane(bool value);
    double MaxGraphTimeInMinutes() const;
    void SetMaxGraphTimeInMinutes(double value);
    QString UseAdapterId() const;
    void SetUseAdapterId(const QString& value);
    bool DisplayStaysOn() const;
    void SetDisplayStaysOn(bool value);
    bool ShowLinkSpeed() const;
    void SetShowLinkSpeed(bool value);
    bool ShowNetworkCountPerChannelInGraph() const;
    void SetShowNetworkCountPerChannelInGraph(bool value);
    bool ShowRecommendChannelInGraph() const;
    void SetShowRecommendChannelInGraph(bool value);
    bool EnableLiveTile() const;
    void SetEnableLiveTile(bool value);
    double MinRssi() const;
    void SetMinRssi(double value);
    double MaxRssi() const;
    void SetMaxRssi(double value);
    std::int32_t IntervalValue() const;
    void SetIntervalValue(std::int32_t value);
    std::int32_t ProcessedNetworksPerChannelValue() const;
    void SetProcessedNetworksPerChannelValue(std::int32_t value);
    bool RememberFilters() const;
    void SetRememberFilters(bool value);
    bool ForcePortraitOrientation() const;
    void SetForcePortraitOrientation(bool value);
    double BuzzerVolume() const;
    void SetBuzzerVolume(double value);
    QString UseDisplayOrientation() const;
    void SetUseDisplayOrientation(const QString& value);
    QString AutomaticallyConnectList() const;
    void SetAutomaticallyConnectList(const QString& value);
    QString FilterSsidValue() const;
    void SetFilterSsidValue(const QString& value);
    double FilterBarsValue() const;
    void SetFilterBarsValue(double value);
    bool FilterLowBandValue() const;
    void SetFilterLowBandValue(bool value);
    bool FilterHighBandValue() const;
    void SetFilterHighBandValue(bool value);
    bool FilterSecureNetworksValue() const;
    void SetFilterSecureNetworksValue(bool value);
    bool FilterOpenNetworksValue() const;
    void SetFilterOpenNetworksValue(bool value);
    bool FilterHiddenNetworksValue() const;
    void SetFilterHiddenNetworksValue(bool value);
    bool FilterHideOutOfRangeNetworksValue() const;
    void SetFilterHideOutOfRangeNetworksValue(bool value);
    bool FilterOverlappingOnlyValue() const;
    void SetFilterOverlappingOnlyValue(bool value);
    bool FilterWifiDirectOnlyValue() const;
    void SetFilterWifiDirectOnlyValue(bool value);
    bool FilterAdHocOnlyValue() const;
    void SetFilterAdHocOnlyValue(bool value);
    QDateTime LastLiveTileRefreshed() const;
    void SetLastLiveTileRefreshed(const QDateTime& value);
    QDateTime LastLiveTileContentRefreshed() const;
    void SetLastLiveTileContentRefreshed(const QDateTime& value);
    QString LastLiveTileContent() const;
    void SetLastLiveTileContent(const QString& value);

    // The filters' standard values: the filter keys' defaults, to tell whether a filter is set.
    static QString FilterSsidStandardValue() { return QStringLiteral(""); }
    static double FilterBarsStandardValue() { return 0.0; }
    static bool FilterLowBandStandardValue() { return true; }
    static bool FilterHighBandStandardValue() { return true; }
    static bool FilterSecureNetworksStandardValue() { return true; }
    static bool FilterOpenNetworksStandardValue() { return true; }
    static bool FilterHiddenNetworksStandardValue() { return true; }
    static bool FilterHideOutOfRangeNetworksStandardValue() { return true; }
    static bool FilterOverlappingOnlyStandardValue() { return false; }
    static bool FilterWifiDirectOnlyStandardValue() { return false; }
    static bool FilterAdHocOnlyStandardValue() { return false; }

    // The text for a resource key, "" when there is none.
    QString GetStringFromResource(const QString& key) const;

    // The reset groups. The dates and the orientation they write are this instance's defaults,
    // fixed when it was made.
    void ResetFilters();
    void ResetAdvancedSettings();
    void ResetRateAppReminder();
    void ResetLiveTile();

    // Asks whether all settings are to be reset; finishes when the dialog has closed, at once
    // when another dialog is open. Never throws: a caller may start it and not wait.
    QCoro::Task<> Reset();
    // The reset dialog's commands: "Reset" writes the defaults and ends the app, anything else
    // changes nothing. Lets go of the dialog's claim on the guard in every case; a guard that a
    // resume cleared and another dialog took meanwhile stays that dialog's.
    void CommandInvokedHandler(const platform::UICommand& command, DialogGuardHold hold);

    static constexpr std::size_t kKeyCount = 53;

    // The stored keys; their names and order live with the implementation.
    enum class Key : std::size_t;

private:
    template <typename T> T Get(Key key) const;
    template <typename T> void Set(Key key, const T& value);
    void WriteDefault(Key key);
    // Runs on its own copy, so the dialog may outlive the instance that asked for it.
    static QCoro::Task<> ShowResetDialog(AppSettings self);

    platform::Platform platform_;
    std::array<platform::SettingValue, kKeyCount> defaults_;
};

} // namespace Tolvane
