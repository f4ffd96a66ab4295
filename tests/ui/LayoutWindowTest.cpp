// Every screen as a person sees it: the running window on the simulated building, driven by
// real pointer and key events, measured on what it draws. The connect form keeps its controls
// inside its block and apart; text on every coloured block reads against the pixels behind it;
// the open rating pane stays below the tab strip; every command of the command bar stays in reach
// in a narrow window; meter, names and curves stay in their card, column and axis; menus and
// pop-ups are drawn in the page's theme.
#include "WindowTestPlatform.h"
#include "app/App.h"
#include "platform/simulated/ScanScenario.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/IconFont.h"
#include "shell/AppData.h"
#include "tests/ui/UiDriver.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using platform::Visibility;
using platform::ui::contrast::Ratio;
using uidriver::FindItem;
using uidriver::SceneRect;
using uidriver::Settle;
using uidriver::WaitUntil;

enum class Scheme { Accessible, App, Accent };

struct Look {
    const char* language = "en-US";
    const char* theme = "Light";
    Scheme scheme = Scheme::Accessible;
    // The desktop's accent colour; a light one needs dark text.
    platform::Color accent{0xFF, 0xFF, 0xC8, 0x3D};
    const char* region = "EU";
    bool connected = true;
};

// The simulated building, connected or not.
QString Scenario(const QTemporaryDir& dir, bool connected) {
    if (connected) {
        return QString();
    }
    QFile file(platform::simulated::kDefaultScenarioPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject world = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray adapters = world.value(QStringLiteral("adapters")).toArray();
    QJsonObject adapter = adapters.at(0).toObject();
    adapter.remove(QStringLiteral("connected"));
    adapters.replace(0, adapter);
    world.insert(QStringLiteral("adapters"), adapters);
    QString path = dir.filePath(QStringLiteral("not-connected.json"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(world).toJson());
    return path;
}

// The app in a window of the given size and look, its networks in and its first scans drawn.
class LaidOutApp {
public:
    LaidOutApp(const Look& look, QSize size) {
        auto& settings = *rig_.settings;
        windowtest::SkipFirstStartPrompts(settings);
        settings.values[QStringLiteral("lastLocation")] = QString::fromLatin1(look.region);
        settings.values[QStringLiteral("useLanguage")] = QString::fromLatin1(look.language);
        settings.values[QStringLiteral("useTheme")] = QString::fromLatin1(look.theme);
        settings.values[QStringLiteral("accessibilityColors")] = look.scheme == Scheme::Accessible;
        settings.values[QStringLiteral("useAccentColor")] = look.scheme == Scheme::Accent;
        rig_.platform.theme->SetAccentColor(look.accent);
        if (!look.connected) {
            platform::InstallSimulatedWiFi(rig_.platform, Scenario(dir_, false));
        }
        app_ = std::make_unique<Tolvane::App>(rig_.platform);
        window_ = std::make_unique<Tolvane::AppMainWindow>(rig_.platform, rig_.dialogs);
        app_->OnLaunched(*window_, QString());
        View().resize(size);
        View().show();
        EXPECT_TRUE(WaitUntil(
            [this, &look] {
                return Page().networkData->networkItemsExcellent.Count() >= 20 &&
                       Page().GridProgressRing->Visibility() == Visibility::Collapsed &&
                       (!look.connected || Page().networkData->connectedItem);
            },
            30000));
        Settle(600);
    }

    ~LaidOutApp() {
        windowtest::DrainPage(Page());
        window_.reset();
        app_.reset();
        Tolvane::AppData::messageBoxAlreadyOpen = false;
        QLocale::setDefault(previousLocale_);
    }

    Tolvane::MainPage& Page() { return *window_->Page(); }
    QQuickView& View() { return window_->View()->Window(); }
    QQuickItem* Find(const char* name) { return FindItem(View(), QString::fromLatin1(name)); }

    void Key(Qt::Key key) {
        QTest::keyClick(&View(), key);
        Settle(400);
    }
    void ClickAt(QPointF point) {
        QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
        Settle(400);
    }
    QRectF WindowRect() { return QRectF(0, 0, View().width(), View().height()); }

    // The rendered row of the network list for this row of the model, scrolled into view.
    QQuickItem* Row(int index) {
        return uidriver::ListRow(Find("ListViewNetworksExcellent"), index);
    }

private:
    const QLocale previousLocale_;
    QTemporaryDir dir_;
    windowtest::WindowPlatform rig_;
    std::unique_ptr<Tolvane::App> app_;
    std::unique_ptr<Tolvane::AppMainWindow> window_;
};

using uidriver::FindControl;

bool ShownAlongTheChain(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0.0) {
            return false;
        }
    }
    return true;
}

// ---- The contrast of drawn text, read off a grab ----

struct TextReading {
    QString text;
    double ratio = 0;
    double needed = 0;
};

// The part of a text item that holds its text (inside its padding).
QRectF DrawnRect(const QQuickItem* text) {
    const double padLeft = text->property("leftPadding").toDouble();
    const double room = text->width() - padLeft - text->property("rightPadding").toDouble();
    const double drawn = std::min(text->property("contentWidth").toDouble(), room);
    const double high = std::min(text->property("contentHeight").toDouble(), text->height());
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    const double left = padLeft + (alignment == Qt::AlignRight     ? room - drawn
                                   : alignment == Qt::AlignHCenter ? (room - drawn) / 2
                                                                   : 0);
    const int vertical = text->property("verticalAlignment").toInt();
    const double top = vertical == Qt::AlignBottom    ? text->height() - high
                       : vertical == Qt::AlignVCenter ? (text->height() - high) / 2
                                                      : 0;
    return text->mapRectToScene(QRectF(left, top, drawn, high));
}

// What lies behind a text: the colours that make up a fifth or more of the outermost ring of
// pixels of its box, where no glyph reaches (a text on the edge of a bar's fill has two).
std::vector<QColor> Behind(const QImage& image, QRect box) {
    QHash<QRgb, int> counts;
    int total = 0;
    const QRect ring = box;
    const auto count = [&](int x, int y) {
        if (image.rect().contains(x, y)) {
            ++counts[image.pixel(x, y)];
            ++total;
        }
    };
    for (int x = ring.left(); x <= ring.right(); ++x) {
        count(x, ring.top());
        count(x, ring.bottom());
    }
    for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
        count(ring.left(), y);
        count(ring.right(), y);
    }
    std::vector<QColor> behind;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() * 5 >= total) {
            behind.emplace_back(it.key());
        }
    }
    return behind;
}

// Every text drawn below `area` (a text field's placeholder too, against the field's own
// background) with the contrast its most distinct pixel reaches against each colour behind it,
// and the contrast it needs: 3 for icons and large text, 4.5 for the rest.
std::vector<TextReading> ReadTexts(QQuickItem* area, const QImage& image,
                                   const std::function<bool(const QQuickItem*)>& take = {}) {
    std::vector<TextReading> readings;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->inherits("QQuickText") &&
            !item->property("text").toString().trimmed().isEmpty() && ShownAlongTheChain(item) &&
            (!take || take(item))) {
            const QRect box = DrawnRect(item).toAlignedRect().intersected(image.rect());
            const QFont font = item->property("font").value<QFont>();
            const bool icon = font.family() == platform::ui::IconFont::Family();
            const bool large =
                font.pixelSize() >= 24 || (font.pixelSize() >= 19 && font.weight() >= QFont::Bold);
            TextReading reading;
            reading.text = item->property("text").toString();
            reading.needed = icon || large ? 3.0 : 4.5;
            const std::vector<QColor> behind = Behind(image, box);
            for (int y = box.top(); y <= box.bottom() && !behind.empty(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor pixel(image.pixel(x, y));
                    double worst = 21.0;
                    for (const QColor& back : behind) {
                        worst = std::min(worst, Ratio(pixel, back));
                    }
                    reading.ratio = std::max(reading.ratio, worst);
                }
            }
            if (box.width() > 0 && box.height() > 0) {
                readings.push_back(reading);
            }
        }
        for (QQuickItem* child : item->childItems()) {
            walk(child);
        }
    };
    walk(area);
    return readings;
}

// ---- The connect form ----

struct FormCase {
    const char* language;
    int width;
};

class ConnectFormGeometryTest : public testing::TestWithParam<FormCase> {};

TEST_P(ConnectFormGeometryTest, EveryControlLiesInsideTheBlockAndApart) {
    const FormCase& c = GetParam();
    Look look;
    look.language = c.language;
    LaidOutApp app(look, QSize(c.width, 760));
    auto& page = app.Page();
    const int width = std::max(c.width, app.View().minimumWidth());
    EXPECT_EQ(app.View().width(), width);

    // Network tab, the form by key C, a network by the pointer.
    app.Key(Qt::Key_3);
    app.Key(Qt::Key_C);
    ASSERT_EQ(page.GridConnectToNetwork->Visibility(), Visibility::Visible);
    QQuickItem* row = app.Row(1);
    ASSERT_NE(row, nullptr);
    app.ClickAt(SceneRect(row).center());
    ASSERT_TRUE(page.ButtonConnectToNetworkConnect->IsEnabled());

    QQuickItem* block = app.Find("BorderBackgroundConnectToNetwork");
    QQuickItem* ssid = FindControl(app.Find("TextBoxConnectToNetworkSsid"), "TextField");
    QQuickItem* password =
        FindControl(app.Find("PasswordBoxConnectToNetworkPassword"), "TextField");
    QQuickItem* check = FindControl(app.Find("CheckBoxConnectToNetworkReconnect"), "CheckBox");
    QQuickItem* button = FindControl(app.Find("ButtonConnectToNetworkConnect"), "Button");
    QQuickItem* listHeader = app.Find("AvailableNetworksTextBlock");
    ASSERT_TRUE(block && ssid && password && check && button && listHeader);
    QQuickItem* indicator = check->property("indicator").value<QQuickItem*>();
    QQuickItem* label = check->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(indicator && label);

    const QRectF form = SceneRect(block);
    const std::vector<std::pair<const char*, QRectF>> controls = {
        {"SSID box", SceneRect(ssid)},         {"password box", SceneRect(password)},
        {"check box", SceneRect(indicator)},   {"check box text", DrawnRect(label)},
        {"connect button", SceneRect(button)},
    };
    for (const auto& [name, rect] : controls) {
        EXPECT_TRUE(form.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect))
            << name << " leaves the form's block";
        EXPECT_TRUE(app.WindowRect().contains(rect)) << name << " leaves the window";
        EXPECT_GT(rect.width(), 0.0) << name;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                << controls[i].first << " lies over " << controls[j].first;
        }
    }
    // Nothing of the list hides under the open form.
    EXPECT_LE(form.bottom(), SceneRect(listHeader).top() + 0.5);
    // The button is as wide as its text needs, not stretched over its line.
    EXPECT_LE(button->width(), button->implicitWidth() + 0.5);
    EXPECT_GE(button->width(), button->implicitWidth() - 0.5);
    // The check box takes a click where it is drawn.
    const bool before = page.CheckBoxConnectToNetworkReconnect->IsChecked();
    app.ClickAt(SceneRect(indicator).center());
    EXPECT_NE(page.CheckBoxConnectToNetworkReconnect->IsChecked(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectFormGeometryTest,
    testing::Values(FormCase{"en-US", 360}, FormCase{"en-US", 800}, FormCase{"en-US", 1920},
                    FormCase{"de", 360}, FormCase{"de", 800}, FormCase{"de", 1920},
                    FormCase{"bn", 360}, FormCase{"bn", 800}, FormCase{"bn", 1920}),
    [](const testing::TestParamInfo<FormCase>& info) {
        return QString::fromLatin1(info.param.language).remove(QLatin1Char('-')).toStdString() +
               "_" + std::to_string(info.param.width);
    });

// ---- Text on the coloured blocks ----

struct ContrastCase {
    const char* name;
    Scheme scheme;
    const char* theme;
};

class ColouredBlockContrastTest : public testing::TestWithParam<ContrastCase> {};

void ExpectReadable(const std::vector<TextReading>& readings, const char* where) {
    EXPECT_FALSE(readings.empty()) << "no text found on " << where;
    for (const TextReading& r : readings) {
        EXPECT_GE(r.ratio, r.needed)
            << where << ": \"" << r.text.toStdString() << "\" reaches " << r.ratio << ":1";
    }
}

TEST_P(ColouredBlockContrastTest, EveryTextReadsAgainstWhatIsBehindIt) {
    const ContrastCase& c = GetParam();
    Look look;
    look.scheme = c.scheme;
    look.theme = c.theme;
    LaidOutApp app(look, QSize(800, 900));
    auto& page = app.Page();
    const QString shot = QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-contrast-%1-%2-%3.png")
                             .arg(QString::fromLatin1(c.name), QString::fromLatin1(c.theme));

    // The dashboard.
    app.Key(Qt::Key_1);
    ASSERT_TRUE(WaitUntil([&] { return page.GridAnalyze->Visibility() == Visibility::Visible; }));
    Settle(800);
    QImage image = app.View().grabWindow();
    image.save(shot.arg(QStringLiteral("analyze")));
    ExpectReadable(ReadTexts(app.Find("BorderDashboardBackground"), image), "the dashboard");
    // The tab strip: the shown tab's caption and icon, and those of the tabs one can go to.
    ExpectReadable(ReadTexts(app.Find("TabsGrid"), image), "the tab strip");

    // The connected header and the signal on the rows' bars.
    app.Key(Qt::Key_3);
    ASSERT_TRUE(WaitUntil(
        [&] { return page.StackPanelConnectedNetwork->Visibility() == Visibility::Visible; }));
    Settle(800);
    image = app.View().grabWindow();
    image.save(shot.arg(QStringLiteral("network")));
    ExpectReadable(ReadTexts(app.Find("BorderBackgroundConnectedNetwork"), image),
                   "the connected header");
    ExpectReadable(ReadTexts(app.Find("TabsGrid"), image), "the tab strip");
    const QRectF window = app.WindowRect();
    ExpectReadable(ReadTexts(app.Find("ListViewNetworksExcellent"), image,
                             [&](const QQuickItem* text) {
                                 const QString t = text->property("text").toString();
                                 return t.contains(QLatin1String("dBm")) &&
                                        window.contains(DrawnRect(text));
                             }),
                   "a row's signal bar");

    // The connect form before a network is chosen: the name box's placeholder with the focus in
    // the box and with the focus gone on (the password box takes no input yet: a disabled
    // control is exempt).
    app.Key(Qt::Key_C);
    const auto placeholders = [&](const char* state) {
        QTest::mouseMove(&app.View(), QPoint(2, app.View().height() / 2));
        Settle(400);
        image = app.View().grabWindow();
        image.save(shot.arg(QString::fromLatin1(state)));
        return ReadTexts(
            app.Find("BorderBackgroundConnectToNetwork"), image, [](const QQuickItem* text) {
                return text->inherits("QQuickPlaceholderText") && text->parentItem()->isEnabled();
            });
    };
    QQuickItem* ssidBox = FindControl(app.Find("TextBoxConnectToNetworkSsid"), "TextField");
    ASSERT_NE(ssidBox, nullptr);
    app.ClickAt(SceneRect(ssidBox).center());
    ASSERT_TRUE(ssidBox->hasActiveFocus());
    ExpectReadable(placeholders("connect-empty-focused"), "the name box, focused");
    app.Key(Qt::Key_Tab);
    ASSERT_FALSE(ssidBox->hasActiveFocus());
    ExpectReadable(placeholders("connect-empty"), "the name box");

    // The connect form with a network chosen.
    QQuickItem* row = app.Row(0);
    ASSERT_NE(row, nullptr);
    app.ClickAt(SceneRect(row).center());
    ASSERT_TRUE(page.ButtonConnectToNetworkConnect->IsEnabled());
    QTest::mouseMove(&app.View(), QPoint(2, app.View().height() / 2));
    Settle(400);
    image = app.View().grabWindow();
    image.save(shot.arg(QStringLiteral("connect")));
    ExpectReadable(ReadTexts(app.Find("BorderBackgroundConnectToNetwork"), image),
                   "the connect form");
    // The password box's placeholder once the focus is back in the name box.
    app.ClickAt(SceneRect(ssidBox).center());
    ExpectReadable(placeholders("connect-password"), "the password box");
}

INSTANTIATE_TEST_SUITE_P(Cases, ColouredBlockContrastTest,
                         testing::Values(ContrastCase{"accessible", Scheme::Accessible, "Light"},
                                         ContrastCase{"accessible", Scheme::Accessible, "Dark"},
                                         ContrastCase{"app", Scheme::App, "Light"},
                                         ContrastCase{"app", Scheme::App, "Dark"},
                                         ContrastCase{"accent", Scheme::Accent, "Light"},
                                         ContrastCase{"accent", Scheme::Accent, "Dark"}),
                         [](const testing::TestParamInfo<ContrastCase>& info) {
                             return std::string(info.param.name) + info.param.theme;
                         });

// ---- The rating pane ----

class RatingPaneTest : public testing::TestWithParam<int> {};

TEST_P(RatingPaneTest, TheOpenPaneEndsBelowTheTabStrip) {
    LaidOutApp app(Look{}, QSize(800, GetParam()));
    auto& page = app.Page();
    const int height = std::max(GetParam(), app.View().minimumHeight());
    EXPECT_EQ(app.View().height(), height);
    app.Key(Qt::Key_2);
    // The rating of the connected network's band, by its command-bar button.
    if (page.appSettings->FrequencyIsLowBand() != page.networkData->connectedItem->IsLowBand()) {
        app.ClickAt(SceneRect(FindControl(app.Find("appBarButtonBand"), "ToolButton")).center());
    }
    ASSERT_TRUE(WaitUntil([&] { return page.GridChannelPaneInner->IsHitTestVisible(); }));
    app.ClickAt(SceneRect(app.Find("paneButtonTextBlock")).center());
    ASSERT_TRUE(page.paneIsOpen);
    Settle(600);
    const QRectF pane = SceneRect(app.Find("GridChannelPaneBlur"));
    const QRectF tabs = SceneRect(app.Find("TabsGrid"));
    EXPECT_GT(pane.height(), 40.0) << "the pane did not open";
    EXPECT_GE(pane.top(), tabs.bottom() - 0.5) << "the pane reaches under the tab strip";
}

INSTANTIATE_TEST_SUITE_P(Heights, RatingPaneTest, testing::Values(480, 760, 1400));

// ---- The command bar in a narrow window ----

struct NarrowCase {
    Qt::Key tab;
    int width;
};

class NarrowCommandBarTest : public testing::TestWithParam<NarrowCase> {};

// The command-bar buttons the page shows, by their renderers.
std::vector<QQuickItem*> CommandButtons(QQuickItem* bar) {
    std::vector<QQuickItem*> buttons;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            const QObject* element = child->property("element").value<QObject*>();
            if (element != nullptr && element->property("kind").toString() == "AppBarButton") {
                if (element->property("Visibility").toInt() == 0) {
                    buttons.push_back(child);
                }
            } else {
                walk(child);
            }
        }
    };
    walk(bar);
    return buttons;
}

TEST_P(NarrowCommandBarTest, EveryCommandStaysInReach) {
    const NarrowCase& c = GetParam();
    LaidOutApp app(Look{}, QSize(c.width, 600));
    auto& page = app.Page();
    const int width = std::max(c.width, app.View().minimumWidth());
    EXPECT_EQ(app.View().width(), width);
    app.Key(c.tab);
    QQuickItem* bar = app.Find("CommandBarBottom");
    ASSERT_NE(bar, nullptr);
    const std::vector<QQuickItem*> buttons = CommandButtons(bar);
    ASSERT_GE(buttons.size(), 6u);

    std::vector<QString> onTheBar;
    std::vector<QString> inTheMenu;
    std::vector<QRectF> drawn;
    for (QQuickItem* button : buttons) {
        const QString label =
            button->property("element").value<QObject*>()->property("Label").toString();
        if (ShownAlongTheChain(button)) {
            const QRectF rect = SceneRect(button);
            EXPECT_TRUE(app.WindowRect().contains(rect)) << label.toStdString() << " is cut";
            for (const QRectF& other : drawn) {
                EXPECT_FALSE(rect.intersects(other.adjusted(0.5, 0.5, -0.5, -0.5)))
                    << label.toStdString() << " lies over another button";
            }
            drawn.push_back(rect);
            onTheBar.push_back(label);
        } else {
            inTheMenu.push_back(label);
        }
    }
    QQuickItem* more = app.Find("CommandBarMoreButton");
    if (!inTheMenu.empty()) {
        // What the bar has no room for is in the menu of its "…" button, reached by the pointer.
        ASSERT_NE(more, nullptr) << "commands without a place";
        ASSERT_TRUE(ShownAlongTheChain(more));
        const QRectF rect = SceneRect(more);
        EXPECT_TRUE(app.WindowRect().contains(rect));
        for (const QRectF& other : drawn) {
            EXPECT_FALSE(rect.intersects(other.adjusted(0.5, 0.5, -0.5, -0.5)));
        }
        app.ClickAt(rect.center());
        std::vector<QQuickItem*> items;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->inherits("QQuickMenuItem") && ShownAlongTheChain(item)) {
                items.push_back(item);
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(app.View().contentItem());
        std::vector<QString> listed;
        for (QQuickItem* item : items) {
            EXPECT_TRUE(app.WindowRect().contains(SceneRect(item)));
            // Above the bar: the menu covers none of the commands it stands beside.
            EXPECT_LE(SceneRect(item).bottom(), SceneRect(bar).top() + 0.5);
            listed.push_back(item->property("text").toString());
        }
        EXPECT_EQ(listed, inTheMenu);
        // The last of them does what its button does.
        const auto last = std::find_if(items.begin(), items.end(), [&](QQuickItem* item) {
            return item->property("text").toString() == inTheMenu.back();
        });
        ASSERT_NE(last, items.end());
        int clicks = 0;
        auto* element = qobject_cast<platform::ui::ButtonBase*>(
            buttons.back()->property("element").value<QObject*>());
        ASSERT_NE(element, nullptr);
        QObject::connect(element, &platform::ui::ButtonBase::Click, [&clicks] { ++clicks; });
        app.ClickAt(SceneRect(*last).center());
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(page.SplitViewAbout->IsPaneOpen());
    }
    EXPECT_EQ(onTheBar.size() + inTheMenu.size(), buttons.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, NarrowCommandBarTest,
                         testing::Values(NarrowCase{Qt::Key_1, 360}, NarrowCase{Qt::Key_2, 360},
                                         NarrowCase{Qt::Key_3, 360}, NarrowCase{Qt::Key_3, 480}),
                         [](const testing::TestParamInfo<NarrowCase>& info) {
                             return "tab" + std::to_string(info.param.tab - Qt::Key_0) + "_" +
                                    std::to_string(info.param.width);
                         });

// ---- The meter in its card ----

struct MeterCase {
    bool connected;
    int width;
};

class SignalMeterTest : public testing::TestWithParam<MeterCase> {};

TEST_P(SignalMeterTest, TheMeterStaysInsideItsCard) {
    Look look;
    look.connected = GetParam().connected;
    LaidOutApp app(look, QSize(GetParam().width, 760));
    app.Key(Qt::Key_1);
    Settle(800);
    const QRectF card = SceneRect(app.Find("BorderDashboardBackground"));
    for (const char* name :
         {"RectangleProgressConnectedDashboardFull", "RectangleProgressConnectedDashboard"}) {
        QQuickItem* item = app.Find(name);
        ASSERT_NE(item, nullptr);
        if (!ShownAlongTheChain(item)) {
            continue;
        }
        // What the renderer draws: its body.
        const QRectF drawn = SceneRect(item->property("body").value<QQuickItem*>());
        EXPECT_GE(drawn.left(), card.left()) << name;
        EXPECT_LE(drawn.right(), card.right() - 12 + 0.5) << name << " runs past the card";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalMeterTest,
                         testing::Values(MeterCase{true, 360}, MeterCase{true, 1920},
                                         MeterCase{false, 800}, MeterCase{false, 1920}),
                         [](const testing::TestParamInfo<MeterCase>& info) {
                             return std::string(info.param.connected ? "connected"
                                                                     : "notConnected") +
                                    "_" + std::to_string(info.param.width);
                         });

// ---- Menus and pop-ups in the page's theme ----

class PopupThemeTest : public testing::TestWithParam<const char*> {};

// The box an open pop-up draws, found from an item it shows.
QQuickItem* PopupBox(QQuickItem* inside) {
    for (QQuickItem* item = inside; item != nullptr; item = item->parentItem()) {
        if (item->parent() != nullptr && item->parent()->inherits("QQuickPopup")) {
            return item;
        }
    }
    return nullptr;
}

// Each pop-up as the pointer opens it: the Learn menu, its help pages, a menu entry's tool tip,
// the dashboard's help and the graph's menu on the command bar. Each is dark in the dark theme
// and light in the light one, and every text on it that one can use reads.
TEST_P(PopupThemeTest, EveryPopUpTakesThePagesThemeAndItsTextReads) {
    Look look;
    look.theme = GetParam();
    const bool dark = QLatin1String(look.theme) == QLatin1String("Dark");
    LaidOutApp app(look, QSize(800, 760));
    int shots = 0;
    const auto expectThemed = [&](QQuickItem* box, const char* what) {
        ASSERT_NE(box, nullptr) << what;
        const QImage image = app.View().grabWindow();
        image.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-popup-%1-%2.png")
                       .arg(QString::fromLatin1(look.theme))
                       .arg(++shots));
        const double brightness = uidriver::Brightness(image, SceneRect(box).toAlignedRect());
        if (dark) {
            EXPECT_LT(brightness, 80.0) << what << " is drawn light in the dark theme";
        } else {
            EXPECT_GT(brightness, 170.0) << what << " is drawn dark in the light theme";
        }
        // A disabled entry need not read.
        ExpectReadable(ReadTexts(box, image, [](const QQuickItem* t) { return t->isEnabled(); }),
                       what);
    };
    const auto menuOf = [](QQuickItem* entry) {
        QObject* menu = entry != nullptr ? entry->property("menu").value<QObject*>() : nullptr;
        return menu != nullptr ? menu->property("background").value<QQuickItem*>()->parentItem()
                               : nullptr;
    };

    QQuickItem* learn = app.Find("TextblockTextLearn");
    ASSERT_TRUE(uidriver::IsShown(learn));
    QTest::mouseMove(&app.View(), SceneRect(learn).center().toPoint());
    Settle(200);
    app.ClickAt(SceneRect(learn).center());
    ASSERT_TRUE(
        WaitUntil([&] { return uidriver::IsShown(app.Find("LearnTabMenuFlyoutItemFaq")); }));
    Settle(300);
    expectThemed(menuOf(app.Find("LearnTabMenuFlyoutItemFaq")), "the Learn menu");

    QQuickItem* tutorials = app.Find("LearnTabMenuFlyoutItemTutorials");
    QObject* tip = uidriver::FindToolTip(tutorials);
    ASSERT_NE(tip, nullptr);
    QTest::mouseMove(&app.View(), SceneRect(tutorials).center().toPoint());
    ASSERT_TRUE(WaitUntil([&] { return tip->property("opened").toBool(); }, 3000));
    Settle(100);
    expectThemed(tip->property("background").value<QQuickItem*>()->parentItem(),
                 "a menu entry's tool tip");

    // The help pages: the entry that opens them is found by the sub-menu it opens.
    QQuickItem* pages = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const auto* sub = item->property("subMenu").value<QObject*>();
        if (sub != nullptr &&
            sub->objectName() == QLatin1String("LearnTabMenuFlyoutSubItemResources")) {
            pages = item;
        }
        for (QQuickItem* child : item->childItems()) {
            walk(child);
        }
    };
    walk(app.View().contentItem());
    ASSERT_TRUE(uidriver::IsShown(pages));
    QTest::mouseMove(&app.View(), SceneRect(pages).center().toPoint());
    app.ClickAt(SceneRect(pages).center());
    const char* connect = "LearnTabMenuFlyoutSubItemResourcesConnect";
    ASSERT_TRUE(WaitUntil([&] { return uidriver::IsShown(app.Find(connect)); }));
    QTest::mouseMove(&app.View(), QPoint(2, app.View().height() / 2));
    Settle(300);
    expectThemed(menuOf(app.Find(connect)), "the help pages' menu");
    app.Key(Qt::Key_Escape);
    app.Key(Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([&] { return !uidriver::IsShown(app.Find(connect)); }));

    app.Key(Qt::Key_1);
    app.ClickAt(
        SceneRect(FindControl(app.Find("appBarButtonDashboardHelp"), "ToolButton")).center());
    QQuickItem* help = app.Find("CommandBarHelpCanBeImprovedTextBlock");
    ASSERT_TRUE(WaitUntil([&] { return uidriver::IsShown(help); }));
    Settle(300);
    expectThemed(PopupBox(help), "the dashboard's help");
    app.Key(Qt::Key_Escape);

    app.Key(Qt::Key_2);
    app.ClickAt(SceneRect(FindControl(app.Find("appBarButtonNetworkId"), "ToolButton")).center());
    ASSERT_TRUE(
        WaitUntil([&] { return uidriver::IsShown(app.Find("appBarButtonNetworkIdSsid")); }));
    QTest::mouseMove(&app.View(), QPoint(2, app.View().height() / 2));
    Settle(300);
    expectThemed(menuOf(app.Find("appBarButtonNetworkIdSsid")), "the graph's menu");
    app.Key(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Themes, PopupThemeTest, testing::Values("Light", "Dark"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// ---- Names in one column, curves cut at the axis ----

TEST(RowPlacementTest, EveryNameStandsInOneColumnWeakRowsToo) {
    // Tall enough that every row of the building is drawn.
    LaidOutApp app(Look{}, QSize(800, 3200));
    app.Key(Qt::Key_3);
    QQuickItem* list = FindControl(app.Find("ListViewNetworksExcellent"), "QQuickListView");
    ASSERT_NE(list, nullptr);
    const int count = list->property("count").toInt();
    ASSERT_GE(count, 20);
    std::optional<double> column;
    int weak = 0;
    for (int index = 0; index < count; ++index) {
        QQuickItem* row = app.Row(index);
        ASSERT_NE(row, nullptr) << index;
        QQuickItem* bars = FindItem(row, QStringLiteral("RowSignalBars"));
        QQuickItem* name = FindItem(row, QStringLiteral("RowSsid"));
        ASSERT_TRUE(bars && name);
        // A row too weak for a signal icon shows none.
        weak += bars->property("text").toString().trimmed().isEmpty() ? 1 : 0;
        const double x = SceneRect(name).left() - SceneRect(row).left();
        if (!column) {
            column = x;
        }
        EXPECT_NEAR(x, *column, 0.5) << "the name of row " << index << " is out of its column";
    }
    EXPECT_GT(weak, 0) << "the building has no row too weak for a signal icon";
}

TEST(ChannelGraphWindowTest, ACurvePastTheRegionsLastChannelIsCutAtTheAxis) {
    Look look;
    look.region = "US";
    LaidOutApp app(look, QSize(800, 760));
    auto& page = app.Page();
    app.Key(Qt::Key_2);
    if (!page.appSettings->FrequencyIsLowBand()) {
        app.ClickAt(SceneRect(FindControl(app.Find("appBarButtonBand"), "ToolButton")).center());
    }
    Settle(1500);
    const QImage image = app.View().grabWindow();
    image.save(QStringLiteral(TOLVANE_SCREENSHOT_DIR "/tolvane-channel-us.png"));
    // The building has a network on channel 13, which the region does not have.
    const bool onChannel13 =
        std::any_of(page.networkData->networkItemsExcellent.begin(),
                    page.networkData->networkItemsExcellent.end(),
                    [](const auto& row) { return row && row->ChannelNumber() == 13; });
    ASSERT_TRUE(onChannel13);
    // The axis ends 12 pixels and the page's margin before the window's edge; past it, right
    // above the bottom line, only the page's background shows.
    const QRectF line = SceneRect(app.Find("GridParabolas"));
    const int margin = app.View().width() >= 720 ? 24 : 0;
    const int axisEnd = app.View().width() - 12 - margin;
    const QColor background = image.pixelColor(axisEnd + 4, static_cast<int>(line.top()) - 200);
    int other = 0;
    int total = 0;
    for (int y = static_cast<int>(line.top()) - 40; y <= static_cast<int>(line.top()) - 4; ++y) {
        for (int x = axisEnd + 2; x < image.width() - 1; ++x) {
            ++total;
            other += image.pixelColor(x, y) != background ? 1 : 0;
        }
    }
    ASSERT_GT(total, 0);
    EXPECT_LT(other * 20, total) << other << " of " << total
                                 << " pixels past the axis are drawn on";
}

} // namespace
