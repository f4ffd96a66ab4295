#include "app/App.h"
#include "fakes/MemorySettingsContainer.h"
#include "platform/AppSuspension.h"
#include "platform/AppTheme.h"
#include "platform/BuildConfig.h"
#include "platform/DialogTracker.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/WiFiBackend.h"
#include "shell/AppData.h"
#include "tests/ui/UiDriver.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"
#include "ui/MainPageView.h"
#include "ui/QuickDialogService.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using platform::Visibility;

using uidriver::Click;
using uidriver::FindItem;
using uidriver::Settle;
using uidriver::WaitUntil;

// The app on the simulated building in a real (offscreen) window, with the settings a case
// gives; the page has scanned a few times when it is handed over.
class ChannelTabWindow {
public:
    explicit ChannelTabWindow(const std::map<QString, bool>& switches, bool dark = false,
                              const std::map<QString, QString>& texts = {}) {
        Tolvane::MainPageView::PrepareApplication();
        auto scheduler = std::make_shared<platform::QtScheduler>();
        platform_.scheduler = scheduler;
        settings_ = std::make_shared<fakes::MemorySettingsContainer>();
        platform_.settings = settings_;
        platform_.suspension = std::make_shared<platform::AppSuspension>(*scheduler);
        platform_.theme = std::make_shared<platform::AppTheme>();
        platform_.theme->SetAccentColor(platform::Color{0xFF, 0x00, 0x78, 0xD7});
        dialogs_ = std::make_shared<Tolvane::QuickDialogService>();
        auto tracker = std::make_shared<platform::DialogTracker>(dialogs_);
        platform_.dialogs = tracker;
        platform_.dialogTracker = tracker;
        platform::InstallSimulatedWiFi(platform_, QString());
        settings_->values[QStringLiteral("lastLocation")] = QStringLiteral("EU");
        settings_->values[QStringLiteral("useLanguage")] = QStringLiteral("en-US");
        settings_->values[QStringLiteral("useTheme")] =
            dark ? QStringLiteral("Dark") : QStringLiteral("Light");
        for (const auto& [key, on] : switches) {
            settings_->values[key] = on;
        }
        for (const auto& [key, text] : texts) {
            settings_->values[key] = text;
        }
        app_ = std::make_unique<Tolvane::App>(platform_);
        window_ = std::make_unique<Tolvane::AppMainWindow>(platform_, dialogs_);
        settings_->values[QStringLiteral("lastAppVersion")] =
            QStringLiteral("%1.%2.%3")
                .arg(platform::build::kVersionMajor)
                .arg(platform::build::kVersionMinor)
                .arg(platform::build::kVersionPatch);
        app_->OnLaunched(*window_, QString());
        View().resize(900, 760);
        WaitUntil(
            [this] {
                return Page().networkData->networkItemsExcellent.Count() >= 5 &&
                       Page().GridProgressRing->Visibility() == Visibility::Collapsed;
            },
            30000);
    }

    ~ChannelTabWindow() {
        // The real clock goes on after the test: the model finishes its work while it exists.
        Page().timer->Stop();
        Page().wiFiScan->timer->Stop();
        WaitUntil(
            [this] {
                return !Page().networkData->IsRefreshRunning() &&
                       (!Page().task || Page().task->isReady());
            },
            10000);
        Settle(1500);
        window_.reset();
        app_.reset();
        QLocale::setDefault(previousLocale_);
        Tolvane::AppData::messageBoxAlreadyOpen = false;
    }

    ChannelTabWindow(const ChannelTabWindow&) = delete;
    ChannelTabWindow& operator=(const ChannelTabWindow&) = delete;

    Tolvane::MainPage& Page() { return *window_->Page(); }

    // A click on the channel tab's button, as a user makes it; whether the tab then shows.
    bool ClickChannelTab() {
        QQuickItem* tab = FindItem(View(), QStringLiteral("ButtonChannels"));
        if (tab == nullptr) {
            return false;
        }
        Click(View(), tab);
        return WaitUntil([this] { return Page().tabKind == QLatin1String("channel"); }, 5000);
    }
    QQuickView& View() { return window_->View()->Window(); }

    // Drawn curves or lines: the curves layer holds more than its frame and the text that no
    // network was found.
    bool GraphDrawn() {
        const auto& children = Page().GridParabolas->Children();
        if (children.size() < 3) {
            return false;
        }
        const auto* content = std::get_if<platform::ui::shapes::Group>(&children.front());
        return content != nullptr && !content->Children.empty();
    }

private:
    const QLocale previousLocale_;
    platform::Platform platform_;
    std::shared_ptr<fakes::MemorySettingsContainer> settings_;
    std::shared_ptr<Tolvane::QuickDialogService> dialogs_;
    std::unique_ptr<Tolvane::App> app_;
    std::unique_ptr<Tolvane::AppMainWindow> window_;
};

struct ViewCase {
    const char* name;
    bool overTime;
    bool trapezoid;
    bool dark;
    // The connected network's band (5 GHz), the pane minimised and the graph's star on, no names:
    // the connected network's icon and the recommended channel's star.
    bool connectedBand = false;
};

class ChannelTabScreenshotTest : public ::testing::TestWithParam<ViewCase> {};

// Each view as a user sees it on the default building, kept in the build tree
// (tests/channel-<view>.png) for people to look at.
TEST_P(ChannelTabScreenshotTest, TheViewDrawsTheBuildingsNetworks) {
    const ViewCase& c = GetParam();
    ChannelTabWindow window({{QStringLiteral("channelIsGraphView"), c.overTime},
                             {QStringLiteral("useTrapezoid"), c.trapezoid},
                             {QStringLiteral("showNetworkId"), !c.connectedBand},
                             {QStringLiteral("showNetworkCountPerChannelInGraph"), true},
                             {QStringLiteral("frequencyIsLowBand"), !c.connectedBand},
                             {QStringLiteral("hideRatingPane"), c.connectedBand},
                             {QStringLiteral("showRecommendChannelInGraph"), c.connectedBand}},
                            c.dark);
    Tolvane::MainPage& page = window.Page();
    if (c.overTime) {
        // A few seconds of history make lines.
        Settle(4000);
    }
    EXPECT_TRUE(page.Window().ReportKeyDown(Qt::Key_2, Qt::NoModifier));
    EXPECT_EQ(page.tabKind, "channel");
    EXPECT_TRUE(WaitUntil([&] { return window.GraphDrawn(); }, 10000));
    EXPECT_FALSE(page.ChannelStackPanelLines->Children().empty());
    Settle(800);

    const QImage image = window.View().grabWindow();
    ASSERT_FALSE(image.isNull());
    const QString path = QDir(QStringLiteral(TOLVANE_SCREENSHOT_DIR))
                             .filePath(QStringLiteral("channel-%1.png").arg(c.name));
    EXPECT_TRUE(image.save(path));
    // The graph's area, between the tabs and the rating pane, holds a drawing.
    const QRect graph(0, 100, image.width(), image.height() - 320);
    EXPECT_GT(uidriver::Colours(image, graph), 12) << "the graph is blank";
    if (c.dark) {
        const QColor corner = image.pixelColor(5, image.height() / 2);
        EXPECT_LT(corner.lightness(), 80) << "not drawn in the dark theme";
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ChannelTabScreenshotTest,
                         ::testing::Values(ViewCase{"momentary", false, false, false},
                                           ViewCase{"trapezoid", false, true, false, true},
                                           ViewCase{"lines", true, false, false},
                                           ViewCase{"momentary-dark", false, false, true},
                                           ViewCase{"trapezoid-dark", false, true, true},
                                           ViewCase{"lines-dark", true, false, true, true}),
                         [](const auto& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

// Columns of one pixel row of the image, from x0 to x1, in runs that differ from the
// background colour: where the curves' areas lie.
std::vector<std::pair<int, int>> TintedRuns(const QImage& image, int y, int x0, int x1,
                                            QColor background) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int x = x0; x <= x1 + 1; ++x) {
        bool tinted = false;
        if (x <= x1) {
            const QColor c = image.pixelColor(x, y);
            tinted = std::abs(c.red() - background.red()) +
                         std::abs(c.green() - background.green()) +
                         std::abs(c.blue() - background.blue()) >
                     24;
        }
        if (tinted && start < 0) {
            start = x;
        } else if (!tinted && start >= 0) {
            runs.emplace_back(start, x - 1);
            start = -1;
        }
    }
    return runs;
}

// On the building's 5 GHz band, with the list filtered down to one 20 MHz network: the
// connected network, 80 MHz wide on channel 36, is drawn four times as wide as the 20 MHz one
// on channel 149, over channels 36 to 48, as the model gives it and as the window shows it.
// The lines over time end on the graph's right edge, where the networks page lies beside the
// channel page: nothing of them shows at that page's left edge.
TEST(ChannelTabEdgeTest, TheLinesStayOffTheNextPage) {
    ChannelTabWindow window({{QStringLiteral("channelIsGraphView"), true}});
    Tolvane::MainPage& page = window.Page();
    Settle(4000);
    EXPECT_TRUE(page.Window().ReportKeyDown(Qt::Key_2, Qt::NoModifier));
    ASSERT_TRUE(WaitUntil([&] { return window.GraphDrawn(); }, 10000));
    Settle(800);
    EXPECT_TRUE(page.Window().ReportKeyDown(Qt::Key_3, Qt::NoModifier));
    ASSERT_EQ(page.tabKind, "network");
    Settle(1500);

    const QImage image = window.View().grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QColor background = image.pixelColor(2, 300);
    int marked = 0;
    for (int y = 130; y < image.height() - 120; ++y) {
        marked += image.pixelColor(0, y) != background ? 1 : 0;
    }
    EXPECT_EQ(marked, 0) << "pixels of the channel page at the networks page's left edge";
}

TEST(ChannelTabWidthTest, EightyMegahertzCurvesAreFourTimesAsWideAsTwentyMegahertzOnes) {
    ChannelTabWindow window({{QStringLiteral("frequencyIsLowBand"), false},
                             {QStringLiteral("showNetworkId"), false},
                             {QStringLiteral("hideRatingPane"), true},
                             {QStringLiteral("rememberFilters"), true}},
                            false, {{QStringLiteral("filterSsidValue"), QStringLiteral("BRAVIA")}});
    Tolvane::MainPage& page = window.Page();
    QQuickView& view = window.View();
    ASSERT_TRUE(window.ClickChannelTab());

    // The curves of the model's drawing: the connected network's and the TV's.
    std::vector<double> widths;
    EXPECT_TRUE(WaitUntil(
        [&] {
            widths.clear();
            const auto& children = page.GridParabolas->Children();
            const auto* content = children.empty()
                                      ? nullptr
                                      : std::get_if<platform::ui::shapes::Group>(&children.front());
            for (const auto& shape :
                 content ? content->Children : std::vector<platform::ui::shapes::Shape>{}) {
                if (const auto* curve = std::get_if<platform::ui::shapes::Group>(&shape)) {
                    const auto& area = std::get<platform::ui::shapes::Path>(curve->Children.at(0));
                    widths.push_back(-2.0 * area.StartPoint.x());
                }
            }
            return widths.size() == 2;
        },
        15000));
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_NEAR(widths[0] / widths[1], 82.0 / 22.0, 1e-6) << "drawn widths: channel width + 2";
    Settle(800);

    const QImage image = view.grabWindow();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(QStringLiteral(TOLVANE_SCREENSHOT_DIR))
                               .filePath(QStringLiteral("channel-widths.png"))));
    QQuickItem* layer = FindItem(view, QStringLiteral("GridParabolas"));
    ASSERT_NE(layer, nullptr);
    const qreal ratio = image.width() / static_cast<qreal>(view.width());
    const QPointF origin = layer->mapToScene(QPointF(0, 0)) * ratio;
    // Three pixels above the bottom line the areas are nearly as wide as they are drawn.
    const int y = static_cast<int>(origin.y() - 3 * ratio);
    const int x0 = static_cast<int>(origin.x()) + 1;
    const int x1 = static_cast<int>(origin.x() + layer->width() * ratio) - 2;
    const QColor background = image.pixelColor(x1, static_cast<int>(origin.y() - 200 * ratio));
    const auto runs = TintedRuns(image, y, x0, x1, background);
    ASSERT_EQ(runs.size(), 2u) << "two curves side by side";
    const double wide = runs[0].second - runs[0].first + 1;
    const double narrow = runs[1].second - runs[1].first + 1;
    EXPECT_NEAR(wide / narrow, 82.0 / 22.0, 0.35);
    EXPECT_NEAR(wide, widths[0] * ratio, 6.0 * ratio);
}

// The building's 5 GHz band in a window 800 px wide, where neighbouring 20 MHz channels stand
// closer than their numbers are wide: each number drawn under the axis is drawn apart from the
// others (read off the grab: ink in its place, no two places overlapping).
TEST(ChannelTabLabelTest, At800PixelsTheFiveGigahertzNumbersStandApart) {
    ChannelTabWindow window(
        {{QStringLiteral("frequencyIsLowBand"), false}, {QStringLiteral("showNetworkId"), false}});
    Tolvane::MainPage& page = window.Page();
    QQuickView& view = window.View();
    view.resize(800, 760);
    ASSERT_TRUE(window.ClickChannelTab());
    ASSERT_TRUE(WaitUntil([&] { return window.GraphDrawn(); }, 10000));
    Settle(1200);
    const QImage image = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(QStringLiteral(TOLVANE_SCREENSHOT_DIR))
                               .filePath(QStringLiteral("channel-5ghz-800.png"))));
    ASSERT_EQ(view.width(), 800);

    QQuickItem* layer = FindItem(view, QStringLiteral("GridParabolas"));
    ASSERT_NE(layer, nullptr);
    auto* body = layer->property("body").value<QQuickItem*>();
    ASSERT_NE(body, nullptr);
    const qreal ratio = image.width() / static_cast<qreal>(view.width());
    const QPointF origin = body->mapToScene(QPointF(0, 0));
    const auto& children = page.GridParabolas->Children();
    ASSERT_FALSE(children.empty());
    const auto& content = std::get<platform::ui::shapes::Group>(children.front());
    QFont font;
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    std::vector<std::pair<QString, QRect>> numbers;
    int left = 0;
    for (const auto& shape : content.Children) {
        const auto* text = std::get_if<platform::ui::shapes::Text>(&shape);
        if (text == nullptr || text->Position.y() != 0.0 || text->IsGlyph ||
            text->Content.isEmpty()) {
            continue;
        }
        if (text->Opacity == 0.0) {
            ++left;
            continue;
        }
        const double width = metrics.horizontalAdvance(text->Content);
        const double centre = origin.x() + text->Position.x() + text->Width / 2.0;
        const QRectF place(centre - width / 2.0,
                           origin.y() + text->Position.y() + content.Offset.y(), width,
                           metrics.height());
        numbers.emplace_back(text->Content,
                             QRectF(place.topLeft() * ratio, place.size() * ratio).toAlignedRect());
    }
    ASSERT_GE(numbers.size(), 5U) << "the building's 5 GHz channels are numbered";
    EXPECT_GE(left, 1) << "the building has neighbours 20 MHz apart";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(numbers[i].first.toStdString());
        EXPECT_GT(uidriver::Colours(image, numbers[i].second), 1) << "no ink where it stands";
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            if (numbers[i].first != numbers[j].first) {
                EXPECT_FALSE(numbers[i].second.intersects(numbers[j].second))
                    << "runs into " << numbers[j].first.toStdString();
            }
        }
    }
}

// The text a text block's renderer draws.
QString DrawnText(QQuickItem* renderer) {
    QQuickItem* text = uidriver::FindControl(renderer, "QQuickText");
    return text != nullptr ? text->property("text").toString() : QString();
}

// How far the most distant pixel of an area of the image lies from the area's corner pixel
// (its background), summed over red, green and blue: a glyph drawn dimmed stands out less.
int Ink(const QImage& image, QRect area) {
    area &= image.rect();
    if (area.isEmpty()) {
        return 0;
    }
    const QColor background = image.pixelColor(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = std::max(ink, std::abs(c.red() - background.red()) +
                                    std::abs(c.green() - background.green()) +
                                    std::abs(c.blue() - background.blue()));
        }
    }
    return ink;
}

// Connected on 5 GHz while 2.4 GHz is shown, the rating pane says its rating is not available
// for this band: the header reads so, the pane's button is drawn dimmed and a click on it opens
// nothing. Showing 5 GHz by the band button makes the rating available again.
TEST(ChannelTabInputTest, OnTheOtherBandTheRatingIsNotAvailable) {
    ChannelTabWindow window({{QStringLiteral("frequencyIsLowBand"), true}});
    Tolvane::MainPage& page = window.Page();
    QQuickView& view = window.View();
    ASSERT_FALSE(page.networkData->connectedItem->IsLowBand()) << "the building's connection";
    const QString notAvailable =
        page.GetStringFromResource(QStringLiteral("ChannelPaneRatingNotAvailableHeader")).toUpper();
    const QString recommend =
        page.GetStringFromResource(QStringLiteral("ChannelPaneRecommendHeader")).toUpper();
    ASSERT_TRUE(window.ClickChannelTab());
    ASSERT_TRUE(WaitUntil([&] { return page.RatingRecommend->Text() == notAvailable; }));
    Settle(600);

    QQuickItem* header = FindItem(view, QStringLiteral("RatingRecommend"));
    QQuickItem* notice =
        FindItem(view, QStringLiteral("TextBlockRatingRecommendNotConnectedToThisBand"));
    QQuickItem* glyph = FindItem(view, QStringLiteral("paneButtonTextBlock"));
    ASSERT_TRUE(header != nullptr && notice != nullptr && glyph != nullptr);
    EXPECT_EQ(DrawnText(header), notAvailable);
    EXPECT_TRUE(uidriver::IsShown(notice));
    const QImage dimmed = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(dimmed.isNull());
    EXPECT_TRUE(dimmed.save(QDir(QStringLiteral(TOLVANE_SCREENSHOT_DIR))
                                .filePath(QStringLiteral("channel-rating-other-band.png"))));
    const qreal ratio = dimmed.width() / static_cast<qreal>(view.width());
    const auto inPixels = [ratio](QRectF r) {
        return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect();
    };
    EXPECT_GT(uidriver::Colours(dimmed, inPixels(uidriver::SceneRect(header))), 2)
        << "the header is not drawn";
    const int dimmedInk = Ink(dimmed, inPixels(uidriver::SceneRect(glyph)));

    const double collapsed = page.GridChannelPane->Height();
    Click(view, FindItem(view, QStringLiteral("_paneButtonBorder")));
    Settle(400);
    EXPECT_FALSE(page.paneIsOpen) << "the pane opened for a rating that is not available";
    EXPECT_DOUBLE_EQ(page.GridChannelPane->Height(), collapsed);

    QQuickItem* band = FindItem(view, QStringLiteral("appBarButtonBand"));
    ASSERT_NE(band, nullptr);
    Click(view, uidriver::FindControl(band, "ToolButton"));
    ASSERT_TRUE(WaitUntil([&] {
        return page.RatingRecommend->Text() == recommend &&
               page.GridChannelPaneInner->IsHitTestVisible();
    }));
    Settle(600);
    const QImage available = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(DrawnText(header), recommend);
    EXPECT_FALSE(uidriver::IsShown(notice));
    EXPECT_GT(Ink(available, inPixels(uidriver::SceneRect(glyph))), 2 * dimmedInk)
        << "the button is drawn as dim as before";
}

// A user clicks the channel tab, switches the graph between curves and lines over time, then
// clicks the rating pane's button: the pane opens over the graph with the rating of every
// channel, a second click closes it again, and its minimise label turns it into a strip.
TEST(ChannelTabInputTest, ClicksSwitchTheGraphAndOpenTheRatingPane) {
    // The building's connected network works on 5 GHz.
    ChannelTabWindow window({{QStringLiteral("frequencyIsLowBand"), false}});
    Tolvane::MainPage& page = window.Page();
    QQuickView& view = window.View();

    ASSERT_TRUE(window.ClickChannelTab());
    EXPECT_TRUE(WaitUntil([&] { return window.GraphDrawn(); }, 10000));
    // The command bar's view button turns the curves into lines over time, and back.
    QQuickItem* viewButton = FindItem(view, QStringLiteral("appBarButtonView"));
    ASSERT_NE(viewButton, nullptr);
    const auto firstShapeIsCurve = [&] {
        const auto& children = page.GridParabolas->Children();
        const auto* content = children.empty()
                                  ? nullptr
                                  : std::get_if<platform::ui::shapes::Group>(&children.front());
        if (content == nullptr || content->Children.empty()) {
            return std::optional<bool>();
        }
        const auto* first = std::get_if<platform::ui::shapes::Group>(&content->Children.front());
        // A curve's group holds its area and outline paths; a line's canvas ends in a polyline.
        return std::optional<bool>(
            first != nullptr && !first->Children.empty() &&
            std::holds_alternative<platform::ui::shapes::Path>(first->Children.front()));
    };
    EXPECT_EQ(firstShapeIsCurve(), std::optional<bool>(true));
    Click(view, viewButton);
    EXPECT_TRUE(page.appSettings->ChannelIsGraphView());
    EXPECT_TRUE(WaitUntil([&] { return firstShapeIsCurve() == std::optional<bool>(false); }));
    Click(view, viewButton);
    EXPECT_FALSE(page.appSettings->ChannelIsGraphView());
    EXPECT_TRUE(WaitUntil([&] { return firstShapeIsCurve() == std::optional<bool>(true); }));

    // A rating needs the connected network on the shown band.
    ASSERT_TRUE(WaitUntil([&] { return page.GridChannelPaneInner->IsHitTestVisible(); }, 10000));
    EXPECT_GT(page.ListViewChannelsAll->ItemsSource()->rowCount(), 0);

    QQuickItem* paneButton = FindItem(view, QStringLiteral("_paneButtonBorder"));
    ASSERT_NE(paneButton, nullptr);
    Click(view, paneButton);
    EXPECT_TRUE(page.paneIsOpen);
    Settle(400);
    const double open = page.mainGrid->ActualHeight() - 92.0;
    EXPECT_DOUBLE_EQ(page.GridChannelPane->Height(), open);
    const QImage opened = view.grabWindow();
    EXPECT_TRUE(opened.save(QDir(QStringLiteral(TOLVANE_SCREENSHOT_DIR))
                                .filePath(QStringLiteral("channel-rating-pane.png"))));
    // The open pane covers the graph: its list of channels shows in the upper half.
    QQuickItem* list = FindItem(view, QStringLiteral("ListViewChannelsAll"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_LT(list->mapToScene(QPointF(0, 0)).y(), view.height() / 2.0);

    Click(view, paneButton);
    EXPECT_FALSE(page.paneIsOpen);
    Settle(400);
    EXPECT_DOUBLE_EQ(page.GridChannelPane->Height(), page.SetRatingPaneHeight() - 8.0);

    // The minimise label turns the collapsed pane into a strip.
    QQuickItem* minimise = FindItem(view, QStringLiteral("_paneMinimzeButtonBorder"));
    ASSERT_NE(minimise, nullptr);
    const bool wasHidden = page.appSettings->HideRatingPane();
    Click(view, minimise);
    EXPECT_NE(page.appSettings->HideRatingPane(), wasHidden);
    EXPECT_TRUE(WaitUntil([&] { return page.GridChannelPane->Height() == 32.0; }, 3000));
}

} // namespace
