#include "PageTestPlatform.h"
#include "ui/NetworkListModel.h"

#include <QLocale>
#include <chrono>
#include <gtest/gtest.h>

// Every number of a view is written by the interface language's locale: one digit system and
// one decimal sign in the dashboard, the connected header and the rows, whatever the language.
namespace {

using pagetest::PageFixture;
using platform::Visibility;

struct LanguageCase {
    const char* language;
    const char* channel; // channel 11
    const char* dbm;     // -67.5 dBm
    const char* beacon;  // 102.4 ms, before its unit
    const char* ghz;     // 2.462 GHz
    const char* uptime;  // 1 day 2 hours 3 minutes, digits only
    const char* band;    // the band button while the 5 GHz band is shown
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.language;
}

class OneNumberFormatPerView : public PageFixture,
                               public testing::WithParamInterface<LanguageCase> {};

TEST_P(OneNumberFormatPerView, EveryNumberOfAViewUsesTheLanguagesDigitsAndDecimalSign) {
    const LanguageCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));
    auto& p = MakePage();
    p.appSettings->SetShowLinkSpeed(false);

    auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
    row->SetBssid(QStringLiteral("02:00:00:00:00:00")); // the scan's one entry
    row->SetSsid(QStringLiteral("Net 11"));
    row->SetSignalBars(3);
    row->SetNetworkConnectivityLevel(platform::NetworkConnectivityLevel::InternetAccess);
    row->SetIsNotSecure(Visibility::Collapsed);
    row->SetIsLowBand(true);
    row->SetChannelNumber(11);
    row->SetChannelCenterFrequencyInGigahertz(2.462);
    row->SetChannelBandwidth(22);
    row->SetNetworkRssiInDecibelMilliwatts(-67.5);
    row->SetBeaconInterval(std::chrono::microseconds(102400));
    using namespace std::chrono_literals;
    row->SetUptimeString(p.networkData->UptimeToString(24h + 2h + 3min));
    p.networkData->connectedItem = row;
    p.networkData->networkItemsExcellent.Add(row);
    auto report = std::make_shared<platform::WiFiNetworkReport>(*Report(1));
    (*report->AvailableNetworks)[0].NetworkRssiInDecibelMilliwatts = -67.5;
    p.wiFiScan->report = report;
    p.wiFiScan->scanCompleted = true;

    p.NetworkDetailUpdater(false);
    p.ConnectedNetworkUpdater();
    const QString c11 = QString::fromUtf8(c.channel);
    const QString ghz = QString::fromUtf8(c.ghz);
    // The dashboard.
    EXPECT_EQ(p.AnalyzeChannelNumber->Text(), c11);
    EXPECT_EQ(p.AnalyzeChannelFrequency->Text(), ghz);
    EXPECT_TRUE(p.AnalyzeBeaconInterval->Text().startsWith(QString::fromUtf8(c.beacon) + ' '))
        << p.AnalyzeBeaconInterval->Text().toStdString();
    // The connected header of the network tab.
    EXPECT_EQ(p.ConnectedRssiText->Text(), QString::fromUtf8(c.dbm));
    EXPECT_EQ(p.ConnectedChannelNumber->Text(), c11);
    EXPECT_EQ(p.ConnectedChannelFrequency->Text(), ghz);
    // A row of the list.
    Tolvane::NetworkListModel rows(&p.networkData->networkItemsExcellent);
    const QModelIndex first = rows.index(0);
    EXPECT_EQ(rows.data(first, Tolvane::NetworkListModel::ChannelNumberRole).toString(), c11);
    EXPECT_EQ(
        rows.data(first, Tolvane::NetworkListModel::NetworkRssiInDecibelMilliwattsRole).toString(),
        QString::fromUtf8(c.dbm));
    QString uptimeDigits;
    for (const QChar ch : row->UptimeString()) {
        if (ch.isDigit()) {
            uptimeDigits += ch;
        }
    }
    EXPECT_EQ(uptimeDigits, QString::fromUtf8(c.uptime));
    // The command bar's band button beside the graph.
    p.appSettings->SetFrequencyIsLowBand(false);
    p.ChangeButtonBand(false);
    EXPECT_EQ(p.appBarButtonBand->Label(), QString::fromUtf8(c.band));
    // The signal meter's dBm, from the scan.
    p.SpeedMeterUpdater();
    const QString meter = p.DashboardSignalStrengthValue->Text();
    ASSERT_FALSE(meter.isEmpty());
    for (const QChar ch : meter) {
        if (ch.isDigit()) {
            EXPECT_EQ(ch.unicode() - ch.digitValue(), QLocale().zeroDigit().at(0).unicode())
                << meter.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OneNumberFormatPerView,
    testing::Values(LanguageCase{"en-US", "11", "-67.5", "102.4", "2.462", "123", "2.4 GHz"},
                    LanguageCase{"de", "11", "-67,5", "102,4", "2,462", "123", "2,4 GHz"},
                    LanguageCase{"fr", "11", "-67,5", "102,4", "2,462", "123", "2,4 GHz"},
                    LanguageCase{"bn", "১১", "-৬৭.৫", "১০২.৪", "২.৪৬২", "১২৩", "২.৪ GHz"}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.language);
        return name.remove(QLatin1Char('-')).toStdString();
    });

} // namespace
