/*
 * Turns scan results and the connected row in networkData into what the page shows, and works out
 * whether the current connection may carry downloads. NetworkDetailUpdater is the full pass:
 * without a connected row it resets the tab and stops the timer; otherwise it starts the timer if
 * needed, runs LinkSpeedUpdater, then DashboardUpdater, and fills in the details. Between passes
 * TimerSignalMeter_Tick moves the meter and shows lookups that came in late. Score and link speed
 * share one circle, and appSettings->ShowLinkSpeed() decides which of them owns it. The permission
 * coroutines poll a shared record and allow for the page going away meanwhile.
 */
#include "ui/MainPage.h"

#include "companions/PlaySound.h"
#include "platform/Connectivity.h"
#include "platform/WiFiBackendStatus.h"
#include "shell/AppData.h"
#include "shell/SignalStrength.h"
#include "ui/Logging.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// The "analyze" tab: the signal meter, the score or link-speed circle with its four indicators,
// the details of the connected network, the connected header of the network tab and the
// connected tab's icon.

namespace Tolvane {

using platform::Thickness;
using platform::Visibility;
using platform::ui::Element;

namespace {

// Widest the meter gets, however wide the window is.
constexpr double kMeterCap = 528.0;
// Taken off the window width, together with the left margin of GridDashboardElements, to get the
// width of the meter.
constexpr double kMeterInset = 12.0 + 12.0 + 4.0;

Visibility VisibleWhen(bool shown) {
    return shown ? Visibility::Visible : Visibility::Collapsed;
}

// Numbers of the arc's path markup: "." whatever the user's locale, and rounding noise below a
// nanopixel dropped so that sin(180°) does not come out as an exponent.
QString PathNumber(double value) {
    const double rounded = std::round(value * 1e9) / 1e9;
    // The comparison also matches -0.0, which would otherwise be written with a minus sign.
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'g', 15);
}

// Halves away from zero.
QString WholeMbps(const NumberFormat& numbers, double mbps) {
    return numbers.Whole(static_cast<std::int64_t>(std::round(mbps)));
}

} // namespace

// Builds an arc that starts at the top of the circle and runs i degrees counterclockwise on the
// screen, where y grows downwards. With radius 50, i = 90 gives an angle of 180° and ends at (0,
// 50), the leftmost point; i = 270 gives 0° and ends at (100, 50), after passing the bottom at
// (50, 100). The start is not derived from the radius: the caller has to pass the top point, (50,
// 0) here.
QString MainPage::CalculateCircle(double radius, QPointF initialPoint, int i) {
    const QPointF centre(radius, radius);
    const double angle = (270.0 - i) * std::numbers::pi / 180.0;
    const QPointF end(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    // One arc cannot pass half the circle without the large-arc flag: past it, the first arc
    // ends at the bottom.
    const QPointF first = i < 180 ? end : QPointF(radius, 2.0 * radius);
    // The path always holds two arcs. Below 180 both end at the same point, so the second has no
    // length; at 360 they are two half circles, which a single arc with equal ends could not draw.
    const QString r = PathNumber(radius);
    return QStringLiteral("m %1,%2 A %3,%3 0 0 0 %4,%5 A %3,%3 0 0 0 %6,%7")
        .arg(PathNumber(initialPoint.x()), PathNumber(initialPoint.y()), r, PathNumber(first.x()),
             PathNumber(first.y()), PathNumber(end.x()), PathNumber(end.y()));
}

// Stops the timer first and starts it again last, so the interval counts from the end of the work.
// On another tab it returns without restarting; NetworkDetailUpdater starts the timer again when
// it finds it stopped. Without a connected row the timer keeps running but nothing is drawn.
void MainPage::TimerSignalMeter_Tick() {
    timerSignalMeter->Stop();
    if (tabKind != QLatin1String("analyze")) {
        return;
    }
    // A lookup that finished between two refreshes shows now; but only while the connected row
    // is still the one the view shows.
    const auto& connected = networkData->connectedItem;
    if (connected && connected->Bssid()) {
        // Only a collapsed panel is filled here. Once it is visible, later changes of the address
        // reach it through NetworkDetailUpdater.
        if (AnalyzePublicIpStackPanel->Visibility() == Visibility::Collapsed &&
            !networkData->publicIpAddress.isEmpty()) {
            ChoosePublicIpKindLabel(networkData->publicIpAddress);
            AnalyzePublicIpStackPanel->SetVisibility(Visibility::Visible);
            AnalyzePublicIp->SetText(networkData->publicIpAddress);
        }
        if (AnalyzeManufacturerStackPanel->Visibility() == Visibility::Collapsed &&
            !connected->Company().isEmpty()) {
            AnalyzeManufacturerStackPanel->SetVisibility(Visibility::Visible);
            AnalyzeManufacturer->SetText(ManufacturerText(*connected));
        }
        SpeedMeterUpdater();
    }
    timerSignalMeter->Start();
}

QString MainPage::ManufacturerText(const Connectivity::WiFi::NetworkItem& row) {
    return row.Country().isEmpty() ? row.Company()
                                   : row.Company() + QStringLiteral(", ") + row.Country();
}

// Uses each completed scan once: the flag is cleared before the report is read, so ticks without a
// new scan leave the meter as it is. The buzzer follows the same reading as the meter.
void MainPage::SpeedMeterUpdater() {
    const double margin = GridDashboardElements->Margin().Left;
    if (wiFiScan->scanCompleted) {
        wiFiScan->scanCompleted = false;
        const double rssi = networkData->GetSignalStrengthFromConnectedNetwork(wiFiScan->report);
        // The largest double stands for "no reading of the connected network". The meter and the
        // buzzer then keep their last state.
        if (rssi != std::numeric_limits<double>::max()) {
            const std::int32_t dbm = WholeDbm(rssi);
            ChangeBuzzerSpeed(dbm);
            const double full = std::min(WindowWidth() - margin - kMeterInset, kMeterCap);
            const double percent = networkData->RssiPrecentageCalculation(rssi);
            // bar is the arrow's left margin and lies 12 to the right of the fill's end. With a
            // window of 400 and a margin of 12, full is 360; 50 percent then gives a bar of 192, a
            // fill 180 wide and a left margin of 92 for the number.
            const double bar = full / 100.0 * percent + 12.0;
            DashboardSignalStrengthValue->SetText(networkData->Numbers().Whole(dbm));
            // The number trails the arrow by 100 until it reaches its leftmost position. That
            // limit lies 10 further right from -100 dBm down, where the value has one more digit.
            DashboardSignalStrength->SetMargin(
                Thickness{std::max(bar - 100.0, rssi <= -100.0 ? -38.0 : -48.0), 0, 0, 0});
            RectangleProgressConnectedDashboardFull->SetWidth(full);
            RectangleProgressConnectedDashboard->SetWidth(bar - 12.0);
            RectangleProgressConnectedDashboard->SetVisibility(Visibility::Visible);
            // Only the left side changes; the other three sides keep the values the arrow already
            // had.
            Thickness arrow = PoligonDashboardArrow->Margin();
            arrow.Left = bar;
            PoligonDashboardArrow->SetMargin(arrow);
            PoligonDashboardArrow->SetVisibility(Visibility::Visible);
        }
    }
    // Stands outside the scan test so that the width follows a resized window on every call, with
    // or without a new report.
    GridDashboardElements->SetWidth(WindowWidth() - margin);
}

// Tells the kinds apart by the colon, which IPv6 text has and dotted IPv4 text does not. An empty
// string would get the IPv4 label, so callers test for that first.
void MainPage::ChoosePublicIpKindLabel(const QString& ip) {
    AnalyzePublicIpLabel->SetText(GetStringFromResource(
        ip.contains(QLatin1Char(':')) ? QStringLiteral("ConnectedDetailsPublicIpv6")
                                      : QStringLiteral("ConnectedDetailsPublicIpv4")));
}

void MainPage::ChooseLocalIpKindLabel(const QString& ip) {
    AnalyzelocalIpLabel->SetText(GetStringFromResource(
        ip.contains(QLatin1Char(':')) ? QStringLiteral("ConnectedDetailsLocalIpv6")
                                      : QStringLiteral("ConnectedDetailsLocalIpv4")));
}

// Repaints only on a change of state or when refreshConnectionStatus says a repaint is owed.
// isConnectedStatus is updated even while the connect form holds the icon back, so the flag alone
// remembers the pending repaint.
void MainPage::UpdateConnectedTabIcon(bool isConnected) {
    if (wiFiScan->connectingRightNow) {
        TextblockIconAnalyze->SetText(QString(QChar(0xE607)));
        TextblockTextAnalyze->SetText(
            GetStringFromResource(QStringLiteral("NavigationTabConnecting")));
        // The connecting text has replaced the normal one, so the first call after the attempt
        // must repaint even if the connected state is the same as before.
        refreshConnectionStatus = true;
    } else if (isConnected != isConnectedStatus || refreshConnectionStatus) {
        if (GridConnectToNetwork->Visibility() == Visibility::Collapsed) {
            refreshConnectionStatus = false;
            TextblockIconAnalyze->SetText(QString(QChar(isConnected ? 0xE602 : 0xE607)));
            TextblockTextAnalyze->SetText(
                GetStringFromResource(isConnected ? QStringLiteral("NavigationTabConnected")
                                                  : QStringLiteral("NavigationTabDisconnected")));
        } else {
            // The icon waits for the form to close; it must then show what happened meanwhile.
            refreshConnectionStatus = true;
        }
    }
    if (isConnected != isConnectedStatus) {
        // The filter needs a connected network to compare with. The tick in the box is left alone
        // on a disconnect, so the filter takes effect again with the next connection.
        networkData->filterOverlappingOnly =
            FilterOverlappingOnlyCheckBox->IsChecked() && isConnected;
        FilterOverlappingOnlyCheckBox->SetIsEnabled(isConnected);
        isConnectedStatus = isConnected;
        TestIfFiltersAreStandard(FilterOverlappingOnlyCheckBox->IsChecked());
    }
}

// Full refresh of the tab. tapped forces an immediate meter update and makes DashboardUpdater
// reuse its last overlapping result instead of comparing channels again.
void MainPage::NetworkDetailUpdater(bool tapped) {
    const Thickness arrowMargin = PoligonDashboardArrow->Margin();
    // Held in a local, so the details below all come from the same row even if networkData gets
    // another one during the calls in between.
    const auto connected = networkData->connectedItem;
    const double margin = GridDashboardElements->Margin().Left;
    const platform::Brush neutral =
        GetBrushFromResource(QStringLiteral("SecondaryForegroundColor"));

    // A row without a BSSID counts as not connected, the same test the timer tick and
    // ConnectedNetworkUpdater use.
    if (!connected || !connected->Bssid()) {
        // useBuzzer is not touched here, so the user's choice outlives the disconnect and the
        // buzzer can start again below once a network is connected.
        if (BuzzerIsRepeating()) {
            StopBuzzer();
        }
        timerSignalMeter->Stop();
        appBarButtonBuzzer->SetIsEnabled(false);
        AppBarDisableFix_Buzzer(appBarButtonBuzzer->IsEnabled());
        GridAnalyze->SetVisibility(Visibility::Collapsed);
        GridAnalyzeNotConnected->SetVisibility(Visibility::Visible);
        DashboardSignalStrengthValue->SetText(QStringLiteral("--"));
        DashboardSignalStrength->SetMargin(Thickness{-48.0, 0, 0, 0});
        DashboardPercentage->SetText(QStringLiteral("--"));
        ConnectedDashboardCircleDefinition->SetText(
            appSettings->ShowLinkSpeed() ? QStringLiteral("-- Mbps")
                                         : QLocale().toUpper(GetStringFromResource(
                                               QStringLiteral("ConnectedDashboardImproved"))));
        GridDashboardElements->SetWidth(WindowWidth() - margin);
        RectangleProgressConnectedDashboardFull->SetWidth(WindowWidth() - margin - kMeterInset);
        RectangleProgressConnectedDashboard->SetVisibility(Visibility::Collapsed);
        for (platform::ui::TextBlock* indicator :
             {DashboardButtonBars, DashboardButtonInternetAccess, DashboardButtonSecure,
              DashboardButtonOverlapping}) {
            indicator->SetForeground(neutral);
        }
        DashboardButtonBars->SetText(QString(QChar(0xEC3F)));
        DashboardPercentagePath->SetVisibility(Visibility::Collapsed);
        // Puts the arrow back at 12, the position that stands for zero percent in
        // SpeedMeterUpdater.
        PoligonDashboardArrow->SetMargin(
            Thickness{12.0, arrowMargin.Top, arrowMargin.Right, arrowMargin.Bottom});
        PoligonDashboardArrow->SetVisibility(Visibility::Collapsed);
        GridAnalyzeLinkSpeedError->SetVisibility(Visibility::Collapsed);
        ConnectedDetailsInboundNotSupportedTextBlock->SetVisibility(Visibility::Collapsed);
        UpdateConnectedTabIcon(false);
        // The next connection may use an adapter state that reports equal rates, so
        // LinkSpeedUpdater has to see two different rates again before it believes equal ones.
        linkSpeedIsWorking = false;
        ScrollViewerAnalyze->SetIsFocusEngagementEnabled(false);
        return;
    }

    // Brings the sound in line with useBuzzer in either direction, and does nothing when they
    // already agree, so repeated refreshes do not restart it.
    if (useBuzzer && !BuzzerIsRepeating()) {
        StartBuzzer();
    } else if (!useBuzzer && BuzzerIsRepeating()) {
        StopBuzzer();
    }
    // A running timer already moves the meter. The direct call covers a stopped timer, which would
    // otherwise leave the meter stale for one interval.
    if (!timerSignalMeter->IsEnabled() || tapped) {
        SpeedMeterUpdater();
        timerSignalMeter->Start();
    }
    // The order matters: LinkSpeedUpdater may switch the dashboard to the score, and
    // DashboardUpdater then has to run second to replace the link-speed texts and circle with it.
    LinkSpeedUpdater();
    DashboardUpdater(tapped);

    const auto& row = *connected;
    AnalyzeSsid->SetText(row.Ssid().value_or(QString()));
    AnalyzeBssid->SetText(row.Bssid().value_or(QString()));
    const QString& publicIp = networkData->publicIpAddress;
    if (!publicIp.isEmpty()) {
        ChoosePublicIpKindLabel(publicIp);
        AnalyzePublicIp->SetText(publicIp);
    }
    // Hidden while the lookup has no result; the timer tick shows the panel as soon as the address
    // is there.
    AnalyzePublicIpStackPanel->SetVisibility(VisibleWhen(!publicIp.isEmpty()));
    const QString& localIp = networkData->localIpAddress;
    if (!localIp.isEmpty()) {
        ChooseLocalIpKindLabel(localIp);
        AnalyzeLocalIp->SetText(localIp);
    }
    AnalyzeLocalIpStackPanel->SetVisibility(VisibleWhen(!localIp.isEmpty()));
    const QString& mask = networkData->localSubnetMask;
    AnalyzeLocalSubnetmask->SetText(mask);
    AnalyzeLocalSubnetmaskStackPanel->SetVisibility(VisibleWhen(!mask.isEmpty()));
    ConnectedDetailsIpAddressBorder->SetVisibility(
        VisibleWhen(!publicIp.isEmpty() || !localIp.isEmpty() || !mask.isEmpty()));
    if (!row.Company().isEmpty()) {
        AnalyzeManufacturer->SetText(ManufacturerText(row));
    }
    AnalyzeManufacturerStackPanel->SetVisibility(VisibleWhen(!row.Company().isEmpty()));

    const NumberFormat& numbers = networkData->Numbers();
    AnalyzeChannelNumber->SetText(numbers.Whole(row.ChannelNumber()));
    AnalyzeChannelFrequency->SetText(numbers.Fixed(row.ChannelCenterFrequencyInGigahertz(), 3));
    AnalyzeChannelFrequencyRange->SetText(row.ChannelBandwidthRangeString());
    // The row keeps the drawn width, 2 MHz wider than the channel.
    AnalyzeChannelBandwidth->SetText(numbers.Whole(row.ChannelBandwidth() - 2));
    AnalyzeAuthentication->SetText(row.AuthenticationType().value_or(QString()));
    AnalyzeEncryption->SetText(row.EncryptionType().value_or(QString()));
    AnaylzeAuthenticationSimple->SetText(row.SimpleNetworkEncryption().isEmpty()
                                             ? QString(QLatin1String(""))
                                             : QStringLiteral("(") + row.SimpleNetworkEncryption() +
                                                   QStringLiteral(")"));
    AnalyzePhyKind->SetText(row.PhyKind());
    AnalyzeNetworkKind->SetText(row.NetworkKind());
    AnalyzeConnectivityLevel->SetText(
        networkData->NetworkConnectivityLevelToString(row.NetworkConnectivityLevel()));
    AnalyzeIana->SetText(row.IanaInterfaceType());
    AnalyzeWifiDirect->SetVisibility(row.IsWiFiDirect());
    // Converted to a floating-point count so that fractions survive: the common interval of 100
    // units of 1024 µs shows as 102.4, not 102.
    const double beaconMs = std::chrono::duration<double, std::milli>(row.BeaconInterval()).count();
    AnalyzeBeaconInterval->SetText(
        numbers.General(beaconMs) + QStringLiteral(" ") +
        GetStringFromResource(QStringLiteral("TimeDateSingleLetterMillisecond")));
    AnalyzeUptime->SetText(row.UptimeString());

    GridAnalyze->SetVisibility(Visibility::Visible);
    GridAnalyzeNotConnected->SetVisibility(Visibility::Collapsed);
    UpdateConnectedTabIcon(true);
    appBarButtonBuzzer->SetIsEnabled(true);
    AppBarDisableFix_Buzzer(appBarButtonBuzzer->IsEnabled());
    ScrollViewerAnalyze->SetIsFocusEngagementEnabled(true);
}

// Needs a connected row, which it dereferences without a test. It colours the four indicators and
// deducts from 100 for each weak point. For example, 3 bars give 90, no internet access takes 10,
// an insecure network 20 and an overlapping penalty of 9 leaves 51.
void MainPage::DashboardUpdater(bool tapped) {
    const auto& row = *networkData->connectedItem;
    const platform::Brush primary = GetBrushFromResource(QStringLiteral("PrimaryColor"));
    const platform::Brush secondary = GetBrushFromResource(QStringLiteral("SecondaryColor"));
    const platform::Brush neutral =
        GetBrushFromResource(QStringLiteral("SecondaryForegroundColor"));
    double score = 100.0;
    DashboardButtonBars->SetText(networkData->SignalBarsGraphToString(row.SignalBars()));

    if (row.SignalBars() > 3) {
        RectangleProgressConnectedDashboard->SetFill(primary);
        RectangleProgressConnectedDashboard->SetOpacity(0.6);
        DashboardButtonBars->SetForeground(neutral);
    } else {
        RectangleProgressConnectedDashboard->SetFill(secondary);
        RectangleProgressConnectedDashboard->SetOpacity(1.0);
        DashboardButtonBars->SetForeground(secondary);
        // Replaces the starting score instead of deducting from it, so this step has to come
        // before the deductions. Anything below 2 bars gives 60.
        score = row.SignalBars() == 3 ? 90.0 : row.SignalBars() == 2 ? 80.0 : 60.0;
    }
    if (row.NetworkConnectivityLevel() != platform::NetworkConnectivityLevel::InternetAccess) {
        DashboardButtonInternetAccess->SetForeground(secondary);
        score -= 10.0;
    } else {
        DashboardButtonInternetAccess->SetForeground(neutral);
    }
    if (row.IsNotSecure() == Visibility::Visible) {
        DashboardButtonSecure->SetForeground(secondary);
        score -= 20.0;
    } else {
        DashboardButtonSecure->SetForeground(neutral);
    }

    if (tapped) {
        // Colour and penalty are kept as a pair from the last full comparison, so a tap leaves
        // this part of the score unchanged.
        score -= lastOverlappingPercentage;
        DashboardButtonOverlapping->SetForeground(lastOverlappingColor);
    } else {
        const bool low = row.IsLowBand();
        const auto& recommendedList = low ? networkData->channelItemsRecommendedLow
                                          : networkData->channelItemsRecommendedHigh;
        const auto& allList =
            low ? networkData->channelItemsAllLow : networkData->channelItemsAllHigh;
        const auto recommended = recommendedList.At(0);
        std::shared_ptr<Connectivity::WiFi::ChannelItem> connectedChannel;
        for (const auto& item : allList) {
            // The first empty entry ends the search; entries behind it are not looked at.
            if (!item) {
                break;
            }
            // Exact comparison of doubles: a channel is found only if its list entry holds the
            // very same value as the row.
            if (item->ChannelCenterFrequencyInGigahertz() ==
                row.ChannelCenterFrequencyInGigahertz()) {
                connectedChannel = item;
            }
        }
        // If either side is missing there is nothing to compare: no penalty is taken, and the
        // indicator and the saved pair keep their earlier values.
        if (recommended && connectedChannel) {
            // Ratings are compared in whole steps of ten, so small differences do not count: 42
            // against 48 is 4 against 4 and costs nothing, while 42 against 78 is 4 against 7 and
            // costs 3 × 3 = 9.
            const int connectedStep = static_cast<int>(connectedChannel->RatingValue() / 10.0);
            const int recommendedStep = static_cast<int>(recommended->RatingValue() / 10.0);
            if (recommendedStep > connectedStep &&
                recommended->ChannelCenterFrequencyInGigahertz() !=
                    row.ChannelCenterFrequencyInGigahertz()) {
                lastOverlappingColor = secondary;
                lastOverlappingPercentage = 3.0 * std::abs(connectedStep - recommendedStep);
                score -= lastOverlappingPercentage;
            } else {
                lastOverlappingColor = neutral;
                lastOverlappingPercentage = 0.0;
            }
            DashboardButtonOverlapping->SetForeground(lastOverlappingColor);
        }
    }

    // In link-speed mode the circle belongs to LinkSpeedUpdater. The indicators and the saved
    // overlapping pair above are still brought up to date.
    if (appSettings->ShowLinkSpeed()) {
        return;
    }
    // Bars, access and security can bring the score down to 30 at the lowest; the overlapping
    // penalty has no limit of its own, so the result is cut off at zero.
    score = std::max(score, 0.0);
    DashboardPercentage->SetText(networkData->Numbers().Whole(static_cast<int>(score)));
    ConnectedDashboardCircleDefinition->SetText(
        QLocale().toUpper(GetStringFromResource(QStringLiteral("ConnectedDashboardImproved"))));
    GridAnalyzeLinkSpeedError->SetVisibility(Visibility::Collapsed);
    ConnectedDetailsInboundNotSupportedTextBlock->SetVisibility(Visibility::Collapsed);
    CircleUpdater(score, score < 100.0);
}

// Turns a percentage into whole degrees, rounded down: 51 percent is 183.6 and draws 183, 100
// percent closes the circle. The centre and the start fit a path box of 100 by 100. A coloured
// circle marks a value that could be better.
void MainPage::CircleUpdater(double percentage, bool circleIsColored) {
    DashboardPercentagePath->SetData(
        CalculateCircle(50.0, QPointF(50.0, 0.0), static_cast<int>(percentage / 100.0 * 360.0)));
    DashboardPercentagePath->SetStroke(GetBrushFromResource(
        circleIsColored ? QStringLiteral("SecondaryColor") : QStringLiteral("PrimaryColor")));
    DashboardPercentagePath->SetOpacity(circleIsColored ? 1.0 : 0.6);
}

// Shows the outbound rate as the large number and the inbound rate below it, and draws their ratio
// as the circle. In score mode it only makes the circle visible again, as a failed reading may
// have hidden it, and leaves the drawing to DashboardUpdater.
void MainPage::LinkSpeedUpdater() {
    if (!appSettings->ShowLinkSpeed()) {
        // Counts as the first look too: if the user later picks link speed and the rates are
        // equal, the error panel appears instead of an automatic switch back to the score.
        firstTestOfLinkSpeedDone = true;
        DashboardPercentagePath->SetVisibility(Visibility::Visible);
        return;
    }
    bool failed = false;
    double percent = 100.0;
    const auto unreadable = [&] {
        DashboardPercentage->SetText(QStringLiteral("--"));
        ConnectedDashboardCircleDefinition->SetText(QStringLiteral("-- Mbps"));
        GridAnalyzeLinkSpeedError->SetVisibility(Visibility::Collapsed);
        ConnectedDetailsInboundNotSupportedTextBlock->SetVisibility(Visibility::Collapsed);
        failed = true;
    };
    const auto profile = wiFiScan->connectionProfile;
    const auto adapter = profile ? profile->NetworkAdapter : nullptr;
    if (!adapter) {
        // Without a profile or an adapter the default of 100 percent is still drawn below, but
        // failed keeps the circle collapsed.
        unreadable();
    } else if (const std::uint64_t inbound = adapter->InboundMaxBitsPerSecond(); inbound != 0) {
        const std::uint64_t outbound = adapter->OutboundMaxBitsPerSecond();
        const double inboundMbps = static_cast<double>(inbound) / 1'000'000.0;
        const double outboundMbps = static_cast<double>(outbound) / 1'000'000.0;
        // An outbound rate above the inbound one is held at a full circle. With 72 out and 144 in,
        // the ratio is 50 percent.
        percent = std::min(outboundMbps / inboundMbps, 1.0) * 100.0;
        // Equal rates are doubted only until this connection has shown two different ones. After
        // that linkSpeedIsWorking is set and equality is taken as a real reading.
        if (inbound == outbound && !linkSpeedIsWorking) {
            DashboardPercentage->SetText(QStringLiteral("--"));
            if (firstTestOfLinkSpeedDone) {
                failed = true;
                GridAnalyzeLinkSpeedError->SetVisibility(Visibility::Visible);
            } else {
                // Equal rates at the first look mean the adapter reports one rate only: the
                // score tells more.
                appBarButtonDashboardMode_Click(nullptr, platform::ui::RoutedEventArgs{});
            }
        } else {
            linkSpeedIsWorking = true;
            DashboardPercentage->SetText(WholeMbps(networkData->Numbers(), outboundMbps));
            GridAnalyzeLinkSpeedError->SetVisibility(Visibility::Collapsed);
        }
        // An inbound rate below the outbound one marks the inbound figure as unusable for later
        // calls too: the branch that prints it requires this flag, even when the inbound rate is
        // higher by then.
        if (inbound < outbound) {
            linkSpeedInboundIsWorking = false;
        }
        if (failed) {
            ConnectedDashboardCircleDefinition->SetText(QStringLiteral("-- Mbps"));
            ConnectedDetailsInboundNotSupportedTextBlock->SetVisibility(Visibility::Collapsed);
        } else if (inbound > outbound && linkSpeedInboundIsWorking) {
            ConnectedDashboardCircleDefinition->SetText(
                WholeMbps(networkData->Numbers(), inboundMbps) + QStringLiteral(" Mbps"));
            ConnectedDetailsInboundNotSupportedTextBlock->SetVisibility(Visibility::Collapsed);
        } else {
            // Reached when the rates are usable but the inbound one is not: the asterisks point to
            // the note shown with them. It is also passed through right after the switch to the
            // score, where DashboardUpdater overwrites both.
            ConnectedDashboardCircleDefinition->SetText(QStringLiteral("-- Mbps **"));
            ConnectedDetailsInboundNotSupportedTextBlock->SetVisibility(Visibility::Visible);
        }
    }
    // Coloured when the outbound rate is less than a third of the inbound one.
    CircleUpdater(percent, percent < 100.0 / 3.0);
    // Set only after the equal-rates test above, which must still see false during the first look.
    firstTestOfLinkSpeedDone = true;
    DashboardPercentagePath->SetVisibility(VisibleWhen(!failed));
}

// This and the two methods below do nothing while no sound object exists, so callers such as
// SpeedMeterUpdater need no test of their own.
void MainPage::StartBuzzer() {
    if (playSound) {
        playSound->StartPlaying();
    }
}

void MainPage::ChangeBuzzerSpeed(int dbm) {
    if (playSound) {
        playSound->ChangeSpeed(dbm);
    }
}

void MainPage::ChangeBuzzerVolume(double volume) {
    if (playSound) {
        playSound->ChangeVolume(volume);
    }
}

// Uses neither argument, which lets LinkSpeedUpdater call it with a null sender. The setting has
// to change first, because ChangeButtonDashboardMode reads it, and buttonPressed is set before
// Refresh so that it already holds during the refresh.
void MainPage::appBarButtonDashboardMode_Click(Element* /*sender*/,
                                               const platform::ui::RoutedEventArgs& /*e*/) {
    appSettings->SetShowLinkSpeed(!appSettings->ShowLinkSpeed());
    ChangeButtonDashboardMode();
    buttonPressed = true;
    Refresh();
}

// The button's label and icon describe the mode a click would lead to, while the help text and the
// circle's sign describe the present one. The texts in the circle are placeholders until the next
// updater run.
void MainPage::ChangeButtonDashboardMode() {
    const bool linkSpeed = appSettings->ShowLinkSpeed();
    appBarButtonDashboardMode->SetLabel(
        GetStringFromResource(linkSpeed ? QStringLiteral("CommandBarDashboardModeState")
                                        : QStringLiteral("CommandBarDashboardModeLinkSpeed")));
    // Glyph 0xEC4A is used only from Windows build 14393 on; earlier builds get 0xE71B.
    const char16_t glyph = linkSpeed                                 ? 0xE15E
                           : AppData::isWindowsVersion14393OrGreater ? 0xEC4A
                                                                     : 0xE71B;
    appBarButtonDashboardMode->SetIcon(platform::ui::FontIcon{QString(QChar(glyph)), kSymbolFont});
    CommandBarHelpCanBeImprovedTextBlock->SetText(
        GetStringFromResource(linkSpeed ? QStringLiteral("CommandBarHelpBadLinkSpeed")
                                        : QStringLiteral("CommandBarHelpCanBeImproved")));
    DashboardCircleModeSign->SetText(linkSpeed ? QStringLiteral("/") : QStringLiteral("%"));
    ConnectedDashboardCircleDefinition->SetText(
        linkSpeed ? QStringLiteral("-- Mbps")
                  : QLocale().toUpper(
                        GetStringFromResource(QStringLiteral("ConnectedDashboardImproved"))));
}

// The header gives way to the connect form: while that is open the header is collapsed even with a
// network connected, and the chosen row is kept selected instead.
void MainPage::ConnectedNetworkUpdater() {
    if (GridConnectToNetwork->Visibility() == Visibility::Visible) {
        KeepChosenRowSelected();
    }
    const auto connected = networkData->connectedItem;
    const bool shown = connected && connected->Bssid() &&
                       GridConnectToNetwork->Visibility() == Visibility::Collapsed;
    if (!shown) {
        StackPanelConnectedNetwork->SetVisibility(Visibility::Collapsed);
    } else {
        const auto& row = *connected;
        ConnectedRssiPercent->SetValue(row.NetworkRssiInPercentage());
        ConnectedRssiPercent->SetWidth(row.ProgressBarWidth());
        ConnectedProgressBarGridWidth->SetWidth(row.ProgressBarGridWidth());
        ConnectedRightSpaceOfPregressBar->SetWidth(row.RightSpaceOfPregressBar());
        ConnectedRssiTextMargin->SetMargin(row.NetworkRssiInPercentageTextMargin());
        const NumberFormat& numbers = networkData->Numbers();
        ConnectedRssiText->SetText(numbers.General(row.NetworkRssiInDecibelMilliwatts()));
        ConnectedSignalBars->SetText(row.SignalBarsString());
        ConnectedSimpleNetworkEncryption->SetText(row.SimpleNetworkEncryption());
        ConnectedSimpleNetworkEncryption->SetVisibility(row.SimpleNetworkEncryptionVisible());
        ConnectedSimpleNetworkEncryptionMargin->SetMargin(row.SimpleNetworkEncryptionMargin());
        ConnectedIsNotSecure->SetVisibility(row.IsNotSecure());
        ConnectedAdvancedIcon->SetText(row.SecurityIcon());
        ConnectedSsid->SetText(row.Ssid().value_or(QString()));
        ConnectedBssid->SetText(row.Bssid().value_or(QString()) + row.Manufacturer());
        ConnectedBssid->SetVisibility(row.IsAdvanced());
        ConnectedChannelNumber->SetText(numbers.Whole(row.ChannelNumber()));
        ConnectedChannelFrequency->SetText(
            numbers.Fixed(row.ChannelCenterFrequencyInGigahertz(), 3));
        ConnectedAdvancedText->SetText(row.SecurityString());
        ConnectedPhyKind->SetText(row.PhyKind());
        ConnectedUptimeString->SetText(row.UptimeString());
        ConnectedWifiDirect->SetVisibility(row.IsWiFiDirect());
        ConnectedAdHoc->SetVisibility(row.IsAdHoc());
        ConnectedAdvanced->SetVisibility(row.IsAdvanced());
        StackPanelConnectedNetwork->SetVisibility(Visibility::Visible);
    }
    // Passes the real connection state rather than shown, so that an open form does not count as a
    // disconnect.
    UpdateConnectedTabIcon(connected && connected->Bssid().has_value());
}

// Fails closed: no profile or no known cost means no download. Every cost type except Variable
// passes, as long as the data limit is not exceeded and the connection is not roaming.
bool MainPage::DownloadDataAllowedOn(const platform::ConnectionProfile* profile) {
    if (profile == nullptr) {
        return false;
    }
    const std::optional<platform::ConnectionCost> cost = profile->GetConnectionCost();
    return cost && cost->NetworkCostType != platform::NetworkCostType::Variable &&
           !cost->OverDataLimit && !cost->Roaming;
}

// Gives the stored answer at once and does not ask the system; ReadDownloadPermission does the
// asking.
bool MainPage::DownloadDataAllowed() {
    return downloadPermission_;
}

// Waits a limited time for the answer and returns false if it does not come. The read itself is
// not cancelled then: later callers join the pending one, and a new read starts only after the
// last one has finished.
QCoro::Task<bool> MainPage::ReadDownloadPermission() {
    // Made-up networks are never looked up on the web.
    if (!platform_.networkInformation ||
        (platform_.wifiBackend && platform_.wifiBackend->IsSimulated())) {
        co_return false;
    }
    if (!permissionRead_ || permissionRead_->done) {
        permissionRead_ = std::make_shared<PermissionRead>();
        auto reading = ReadPermissionInto(platform_.networkInformation, permissionRead_);
        // Dropping the task does not stop the coroutine, which goes on by itself and reports
        // through the shared record.
        static_cast<void>(reading);
    }
    // The record, the life token and the scheduler are copied to locals because the page may be
    // destroyed during a pause. After the co_await no member may be used unless alive has been
    // tested first.
    const std::shared_ptr<PermissionRead> read = permissionRead_;
    const std::weak_ptr<char> alive = life_;
    const std::shared_ptr<platform::Scheduler> scheduler = platform_.scheduler;
    const QDateTime deadline = scheduler->Now().addMSecs(kDownloadPermissionWait.count());
    while (!read->done && scheduler->Now() < deadline) {
        QCoro::Task<> pause = scheduler->Delay(kDownloadPermissionPoll);
        co_await std::move(pause);
        if (alive.expired()) {
            co_return false;
        }
    }
    co_return read->done && read->allowed;
}

// Takes both pointers by value so that the coroutine keeps them alive across its wait, whatever
// happens to the page or its callers.
QCoro::Task<> MainPage::ReadPermissionInto(std::shared_ptr<platform::NetworkInformation> source,
                                           std::shared_ptr<PermissionRead> read) {
    bool allowed = false;
    try {
        auto profile = source->GetInternetConnectionProfile();
        const std::shared_ptr<const platform::ConnectionProfile> current =
            co_await std::move(profile);
        allowed = DownloadDataAllowedOn(current.get());
    } catch (...) {
        platform::LogFailure(lcUi(), QtDebugMsg, "the connection's cost could not be read",
                             platform::CurrentFailure());
        allowed = false; // an unreadable cost allows no download
    }
    // The answer is written before done, since the waiting side takes done as the sign that
    // allowed is valid.
    read->allowed = allowed;
    read->done = true;
}

} // namespace Tolvane
