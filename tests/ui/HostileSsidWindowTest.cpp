// Hostile names from the air, as NetworkManager hands them over, shown in the running window:
// each stays plain text on one line inside its own row, and every other row keeps its name.
#include "WindowTestPlatform.h"
#include "app/App.h"
#include "platform/Platform.h"
#include "platform/linux/HostileSsids.h"
#include "platform/linux/NetworkManagerWiFi.h"
#include "platform/simulated/ScanScenario.h"
#include "platform/simulated/SimulatedWiFi.h"
#include "shell/AppData.h"
#include "ui/AppMainWindow.h"
#include "ui/MainPage.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

namespace {

void Settle(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The text items showing exactly this text.
void FindTexts(QQuickItem* item, const QString& text, std::vector<QQuickItem*>& found) {
    if (item->isVisible() && QLatin1String(item->metaObject()->className()) == "QQuickText" &&
        item->property("text").toString() == text) {
        found.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        FindTexts(child, text, found);
    }
}

// The row (a delegate of a list) an item sits in.
QQuickItem* RowOf(QQuickItem* item) {
    for (QQuickItem* up = item; up && up->parentItem(); up = up->parentItem()) {
        if (QLatin1String(up->parentItem()->metaObject()->className()) == "QQuickItem" &&
            up->parentItem()->parentItem() &&
            up->parentItem()->parentItem()->inherits("QQuickListView")) {
            return up;
        }
    }
    return nullptr;
}

// A simulated world with one network per hostile name, each named as NetworkManager's property
// reader turns the bytes into text. The names are put in after the scenario is read: some are
// longer in UTF-8 than a scenario file may hold (each bad byte became a three-byte U+FFFD).
platform::simulated::ScanScenario ScenarioOfHostileNames(std::vector<QString>& names) {
    QJsonObject networks;
    QJsonArray scan;
    int n = 0;
    for (const hostile::HostileSsid& c : hostile::kCases) {
        QVariantMap properties;
        properties.insert(QStringLiteral("Ssid"), c.bytes);
        const QString name = platform::NetworkFromAccessPoint(properties).Ssid;
        names.push_back(name);
        const QString key = QStringLiteral("n%1").arg(n);
        networks.insert(
            key, QJsonObject{
                     {"ssid", key},
                     {"bssid", QStringLiteral("02:00:00:00:01:%1").arg(n, 2, 16, QLatin1Char('0'))},
                     {"dbm", -40 - n},
                     {"frequencyMhz", 2412 + 5 * (n % 11)}});
        scan.append(key);
        ++n;
    }
    const QJsonObject adapter{
        {"id", "w0"},
        {"timeline", QJsonObject{{"scans", QJsonArray{QJsonObject{{"networks", scan}}}}}}};
    const QByteArray json =
        QJsonDocument(
            QJsonObject{{"format", 1}, {"networks", networks}, {"adapters", QJsonArray{adapter}}})
            .toJson();
    platform::simulated::ScanScenario scenario =
        platform::simulated::ParseScanScenario(json, QStringLiteral("hostile"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        scenario.adapters.at(0).scans.at(0).networks.at(i).Ssid = names[i];
    }
    return scenario;
}

TEST(HostileSsidWindowTest, EachNameStaysPlainTextOnOneLineInItsOwnRow) {
    std::vector<QString> names;
    platform::simulated::ScanScenario scenario = ScenarioOfHostileNames(names);

    const QLocale previousLocale;
    windowtest::WindowPlatform rig;
    platform::Platform& platform = rig.platform;
    // The hostile world in place of the simulated building.
    platform::simulated::SimulatedWorld::Create(rig.scheduler, std::move(scenario))
        ->InstallInto(platform);
    windowtest::SkipFirstStartPrompts(*rig.settings);

    {
        Tolvane::App app(platform);
        Tolvane::AppMainWindow window(platform, rig.dialogs);
        app.OnLaunched(window, QString());
        ASSERT_TRUE(window.HasPage());
        Tolvane::MainPage& page = *window.Page();
        QQuickView& view = window.View()->Window();
        // Tall enough for every row to be made.
        view.resize(900, 2400);

        const auto count = static_cast<std::int32_t>(names.size());
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() &&
               (page.networkData->networkItemsExcellent.Count() < count ||
                page.GridProgressRing->Visibility() == platform::Visibility::Visible)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_EQ(page.networkData->networkItemsExcellent.Count(), count);
        // The list of networks, as a user opens it: key 3.
        EXPECT_TRUE(page.Window().ReportKeyDown(Qt::Key_3, Qt::NoModifier));
        Settle(1000);

        for (std::size_t i = 0; i < names.size(); ++i) {
            const QString shown = names[i].isEmpty() ? page.networkData->hiddenLabel : names[i];
            SCOPED_TRACE(hostile::kCases[i].name);
            std::vector<QQuickItem*> texts;
            FindTexts(view.rootObject(), shown, texts);
            // The hidden label is the one name that more than one row may show.
            ASSERT_EQ(texts.size(), 1u);
            QQuickItem* text = texts.front();
            EXPECT_EQ(text->property("textFormat").toInt(), 0) << "Text.PlainText";
            EXPECT_EQ(text->property("lineCount").toInt(), 1);
            QQuickItem* row = RowOf(text);
            ASSERT_NE(row, nullptr);
            const QRectF inRow =
                text->mapRectToItem(row, QRectF(0, 0, text->width(), text->height()));
            EXPECT_GE(inRow.left(), 0);
            EXPECT_GE(inRow.top(), 0);
            EXPECT_LE(inRow.bottom(), row->height() + 0.5);
            // What is drawn stays inside the text item: no run of the name spills over.
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5);
            EXPECT_LE(text->property("contentHeight").toReal(), text->height() + 0.5);
        }

        const QImage image = view.grabWindow();
        ASSERT_FALSE(image.isNull());
        image.save(
            QStringLiteral(TOLVANE_SCREENSHOT_PATH)
                .replace(QLatin1String("tolvane-window"), QLatin1String("tolvane-hostile-names")));

        windowtest::DrainPage(page);
    }
    QLocale::setDefault(previousLocale);
    Tolvane::AppData::messageBoxAlreadyOpen = false;
}

} // namespace
