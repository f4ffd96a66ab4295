// A developer's window on the page: the page's markup with its elements in their start state
// and no data. With --screenshot it saves a picture of the window and ends (for CI, offscreen).

#include "platform/Platform.h"
#include "platform/StringResources.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"
#include "ui/NetworkListModel.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQuickView>
#include <QSignalBlocker>
#include <QTextStream>
#include <QTimer>

namespace {

// Shows one tab's part of the markup. The page's own logic is kept out of it (its pivot handler
// would turn the pivot back to the tab the page shows): the preview shows the markup alone.
void ShowTab(Tolvane::MainPage& page, const QString& tab) {
    using platform::Visibility;
    const auto shown = [](bool on) { return on ? Visibility::Visible : Visibility::Collapsed; };
    // Any text other than "channel" or "network" gives 0, so a misspelt tab shows the analyze part
    // without an error.
    const int index = tab == QLatin1String("channel") ? 1 : tab == QLatin1String("network") ? 2 : 0;
    {
        // Signals come back on at the closing brace, so only the index change is kept quiet.
        const QSignalBlocker quiet(page.MainPivot);
        page.MainPivot->SetSelectedIndex(index);
    }
    // Each part is set to visible or collapsed explicitly, so the result does not depend on the
    // markup's start state. The channel tab has two parts, which must switch together.
    page.GridAnalizePage->SetVisibility(shown(index == 0));
    page.GridChannelPane->SetVisibility(shown(index == 1));
    page.ChannelStackPanelLinesAll->SetVisibility(shown(index == 1));
    page.GridNetworks->SetVisibility(shown(index == 2));
}

// Made-up rows, to look at the row template.
void FillRows(Tolvane::NetworkListModel::List& rows, int count) {
    // A fresh item is made on each pass, so the rows do not share values; a count of 0 leaves the
    // list as it was.
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<Connectivity::WiFi::NetworkItem>();
        row->SetSsid(QStringLiteral("Network %1").arg(i + 1));
        // The last byte is the row number in two hex digits: row 10 ends in 0a and row 200 in c8.
        // Above 255 it would need a third digit, and the cap of 200 in main stays below that.
        row->SetBssid(QStringLiteral("02:00:00:00:00:%1").arg(i + 1, 2, 16, QLatin1Char('0')));
        row->SetManufacturer(QStringLiteral("Vendor %1").arg(i + 1));
        // Cycles through channels 1, 6 and 11. The next line uses the same i % 3 to give their
        // centres, 2.412, 2.437 and 2.462 GHz, so the two must change together.
        row->SetChannelNumber(1 + 5 * (i % 3));
        row->SetChannelCenterFrequencyInGigahertz(2.412 + 0.025 * (i % 3));
        row->SetNetworkRssiInDecibelMilliwatts(-45.0 - 7.0 * i);
        // Falls 12 points a row, from 90 to 6 in the eighth, and stays at 0 from the ninth on; the
        // dBm value above has no such floor.
        row->SetNetworkRssiInPercentage(std::max(0.0, 90.0 - 12.0 * i));
        // Integer division gives pairs of rows the same bars: 4, 4, 3, 3, 2, 2, 1, 1, and then 1
        // for the rest. The glyph on the next line repeats the expression, so the picture and the
        // number agree.
        row->SetSignalBars(static_cast<std::uint8_t>(std::max(1, 4 - i / 2)));
        row->SetSignalBarsString(QString(QChar(0xEC3B + std::max(1, 4 - i / 2))) +
                                 QStringLiteral("  "));
        // Every fourth row (i = 3, 7, 11) is an open network. The icon, the warning's visibility
        // and the security text each repeat this test and have to stay in step.
        row->SetSecurityIcon(QString(QChar(i % 4 == 3 ? 0xE1F7 : 0xE1F6)));
        row->SetIsNotSecure(i % 4 == 3 ? platform::Visibility::Visible
                                       : platform::Visibility::Collapsed);
        row->SetSecurityString(i % 4 == 3 ? QStringLiteral("Open") : QStringLiteral("WPA2 (AES)"));
        row->SetUptimeString(QStringLiteral("%1d 4h").arg(i + 1));
        row->SetPhyKind(QStringLiteral("802.11ax"));
        row->SetSimpleNetworkEncryptionVisible(platform::Visibility::Collapsed);
        row->SetIsWiFiDirect(platform::Visibility::Collapsed);
        row->SetIsAdHoc(platform::Visibility::Collapsed);
        row->SetIsOutOfRange(platform::Visibility::Collapsed);
        // Gives 400, 352, 304 and so on down to 64 in the eighth row; from the ninth the factor is
        // held at 0.1, so the bar stays 40 wide.
        row->SetProgressBarWidth(400.0 * std::max(0.1, 1.0 - 0.12 * i));
        row->SetProgressBarGridWidth(platform::GridLength(548.0));
        row->SetRightSpaceOfPregressBar(platform::GridLength(132.0));
        row->SetNetworkRssiInPercentageTextMargin({8.0, 0.0, 0.0, 0.0});
        rows.Add(row);
    }
}

} // namespace

// Sets the page's start state first, then loads the view, sizes and shows the window, and opens a
// pane if asked. A markup that does not load or an unknown pane name ends the program with 1
// before the event loop starts.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tolvane-page-preview"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the page with no data."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and quit."),
                                        QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size, WxH."),
                                  QStringLiteral("size"), QStringLiteral("800x760"));
    const QCommandLineOption tab(QStringLiteral("tab"),
                                 QStringLiteral("The tab shown: analyze, channel or network."),
                                 QStringLiteral("tab"), QStringLiteral("analyze"));
    const QCommandLineOption pane(QStringLiteral("pane"),
                                  QStringLiteral("Open this side pane (its element's name)."),
                                  QStringLiteral("name"));
    const QCommandLineOption bare(QStringLiteral("no-overlay"),
                                  QStringLiteral("Hide the start-up overlay."));
    const QCommandLineOption rows(QStringLiteral("rows"),
                                  QStringLiteral("Show this many made-up network rows."),
                                  QStringLiteral("count"), QStringLiteral("0"));
    parser.addOptions({screenshot, size, tab, pane, bare, rows});
    // Needs the application object for its arguments. It ends the process itself for --help, an
    // unknown option or a missing value, so the code below does not handle those.
    parser.process(app);

    Tolvane::MainPageView::PrepareApplication();

    platform::Platform platform;
    platform.strings = std::make_shared<platform::QmStringResources>();
    Tolvane::MainPage page(platform);
    ShowTab(page, parser.value(tab));
    if (parser.isSet(bare)) {
        page.GridOptions->SetVisibility(platform::Visibility::Collapsed);
    }

    // Declared before the model, which is given its address: locals are destroyed in reverse
    // order, so the list outlives the model.
    Tolvane::NetworkListModel::List sampleRows;
    // Text that is not a number reads as 0, a negative count becomes 0 and 5000 becomes 200.
    FillRows(sampleRows, std::clamp(parser.value(rows).toInt(), 0, 200));
    Tolvane::NetworkListModel sampleModel(&sampleRows);
    page.ListViewNetworksExcellent->SetItemsSource(&sampleModel);

    Tolvane::MainPageView view(page, platform.strings);
    if (!view.Load()) {
        QTextStream(stderr) << "The page's markup could not be loaded:\n"
                            << view.Errors().join(QLatin1Char('\n')) << '\n';
        return 1;
    }
    // "800x760" splits into two positive numbers and resizes the window. Something like "800",
    // "0x600" or "800X760" fails the test and leaves the size alone, with no message.
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0) {
        view.Window().resize(wh[0].toInt(), wh[1].toInt());
    }
    view.Window().show();

    if (parser.isSet(pane)) {
        // The cast gives null both for a name that is not found and for an element that is not a
        // SplitView, so both end in the same message.
        if (auto* splitView =
                qobject_cast<platform::ui::SplitView*>(page.Names().FindName(parser.value(pane)))) {
            splitView->SetIsPaneOpen(true);
        } else {
            QTextStream(stderr) << "No side pane named " << parser.value(pane) << '\n';
            return 1;
        }
    }

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // Let the layout settle and the panes finish opening before the picture.
        QTimer::singleShot(600, &app, [&] {
            const QImage image = view.Window().grabWindow();
            const bool saved = !image.isNull() && image.save(file);
            if (!saved) {
                QTextStream(stderr) << "Could not save the screenshot to " << file << '\n';
            }
            QGuiApplication::exit(saved ? 0 : 1);
        });
    }
    // Runs the event loop, which by default ends when the last window is closed; its exit code
    // becomes the program's.
    return QGuiApplication::exec();
}
