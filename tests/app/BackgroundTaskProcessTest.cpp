/*
 * Runs the real program as a child process for one background task and checks what it leaves
 * behind: the exit code, the error output, the tile, the task registrations and the settings
 * folder. A test prepares the folders first, then calls Run, then reads them again from its own
 * process. Every test has a temporary folder of its own, so neither the user's settings nor
 * another test's files are touched.
 */
#include "companions/LiveTileTasks.h"
#include "platform/BackgroundTasks.h"
#include "platform/JsonSettingsContainer.h"
#include "platform/LiveTile.h"
#include "platform/PendingSettingsNotice.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using Tolvane::Notifications::LiveTileTasks;

namespace {

// `tolvane --background-task NAME` run as the user's timer runs it, with its own folders and a
// simulated building whose connected network has a name that tries to break the tile.
class BackgroundTaskProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Run gives the child the parent folders config and state as its XDG folders, and the app
        // adds tolvane itself. These paths must therefore keep that last part.
        configFolder_ = dir_.filePath(QStringLiteral("config/tolvane"));
        stateFolder_ = dir_.filePath(QStringLiteral("state/tolvane"));
        scenario_ = dir_.filePath(QStringLiteral("building.json"));
        QFile file(scenario_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The connection names its BSSID in capitals, the network in small letters; the tile gets
        // its name only if the two are matched regardless of case.
        file.write(R"({
          "format": 1,
          "networks": {
            "home": {"ssid": "<Tom & \"Jerry\">", "bssid": "a4:2b:b0:11:52:7e", "dbm": -48,
                     "frequencyMhz": 5180, "security": {"auth": "RsnaPsk", "enc": "Ccmp"}}
          },
          "adapters": [{"id": "sim:wlan0", "interface": "wlan0",
                        "connected": {"bssid": "A4:2B:B0:11:52:7E",
                                      "addresses": [{"address": "192.168.1.57", "prefix": 24}]},
                        "timeline": {"scans": [{"networks": ["home"]}]}}]
        })");
    }

    // The container lives for this one call, and the value is in the file when it returns, ready
    // for the child to read.
    void Store(const QString& key, const platform::SettingValue& value) {
        platform::JsonSettingsContainer(configFolder_).SetValue(key, value);
    }

    // Returns the child's exit code, or -1 after a crash, a value that no exit code on Linux has.
    // The child inherits the environment except for the three variables set here. Its error output
    // is kept in errors_ for the messages of failing checks.
    int Run(const QString& task) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"),
                           dir_.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("TOLVANE_WIFI"),
                           QStringLiteral("simulated:") + scenario_);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TOLVANE_APP_PATH),
                      {QStringLiteral("--background-task"), task});
        EXPECT_TRUE(process.waitForFinished(90000));
        errors_ = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir dir_;
    QString configFolder_;
    QString stateFolder_;
    QString scenario_;
    QString errors_;
};

} // namespace

TEST_F(BackgroundTaskProcess, ARunWritesTheTileOfTheConnectedNetwork) {
    Store(QStringLiteral("enableLiveTile"), true);
    Store(QStringLiteral("useAdapterId"), QStringLiteral("sim:wlan0"));
    ASSERT_EQ(Run(LiveTileTasks::kTime), 0) << errors_.toStdString();

    const std::optional<platform::StoredTile> tile = platform::FileTileUpdater::Read(stateFolder_);
    ASSERT_TRUE(tile) << errors_.toStdString();
    EXPECT_TRUE(tile->expirationTime.isValid());
    // The tile is parsed rather than searched as text, since the network's name stands in it
    // escaped. A name that broke the markup would show up in hasError.
    QXmlStreamReader reader(tile->content);
    QStringList texts;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("text")) {
            texts.push_back(reader.readElementText());
        }
    }
    ASSERT_FALSE(reader.hasError()) << tile->content.toStdString();
    // The tile shows the name in capitals, and the prefix 24 as the mask 255.255.255.0.
    EXPECT_TRUE(texts.contains(QStringLiteral("<TOM & \"JERRY\">"))) << tile->content.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("192.168.1.57 | 255.255.255.0")));
    // Qt reports the owner's rights a second time as those of the current user, hence four flags
    // for plain owner read and write. Any right for the group or others would make the values
    // differ.
    EXPECT_EQ(QFile::permissions(QDir(stateFolder_).filePath(QStringLiteral("tile.xml"))),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
}

TEST_F(BackgroundTaskProcess, WithTheTileOffARunRemovesTheTileAndItsTasks) {
    Store(QStringLiteral("enableLiveTile"), false);
    // Tasks and a tile with ten minutes left are put in place first, so that their absence
    // afterwards is the run's doing.
    platform::FileBackgroundTaskRegistry registry(configFolder_);
    LiveTileTasks::RegisterAll(registry);
    platform::FileTileUpdater(stateFolder_)
        .Update({QStringLiteral("<tile/>"), QDateTime::currentDateTime().addSecs(600)});

    ASSERT_EQ(Run(LiveTileTasks::kConnectionStatusChanged), 0) << errors_.toStdString();
    EXPECT_TRUE(registry.AllTasks().empty());
    EXPECT_FALSE(platform::FileTileUpdater::Read(stateFolder_));
}

TEST_F(BackgroundTaskProcess, AnUnknownTaskIsRefusedWithItsName) {
    EXPECT_EQ(Run(QStringLiteral("SomethingElse")), 2);
    EXPECT_TRUE(errors_.contains(QLatin1String("SomethingElse"))) << errors_.toStdString();
    EXPECT_FALSE(platform::FileTileUpdater::Read(stateFolder_));
}

// The timer's run meets a damaged store before any window does: it sets it aside and leaves the
// notice for the next window.
TEST_F(BackgroundTaskProcess, ARunThatSetsTheStoreAsideLeavesTheNoticeForTheWindow) {
    Store(QStringLiteral("enableLiveTile"), true);
    {
        QFile file(configFolder_ + QStringLiteral("/settings.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray content = file.readAll();
        // Puts one entry of the wrong type behind the opening brace. The inserted text ends in a
        // comma, so the entry stored above has to follow it for the file to remain valid JSON;
        // that is why only entries, not the whole file, count as damaged. The content only grows,
        // so writing from the start leaves no old bytes behind.
        content.replace(0, 1, R"({"buzzerVolume": "loud", )");
        ASSERT_TRUE(file.seek(0));
        file.write(content);
    }
    // The damaged entry does not make the task fail.
    ASSERT_EQ(Run(LiveTileTasks::kTime), 0) << errors_.toStdString();

    const QStringList aside =
        QDir(configFolder_).entryList({QStringLiteral("settings.json.corrupt-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << errors_.toStdString();
    const std::vector<platform::JsonSettingsContainer::MovedAside> pending =
        platform::PendingSettingsNotice(stateFolder_).All();
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].path, configFolder_ + QLatin1Char('/') + aside[0]);
    EXPECT_TRUE(pending[0].entriesOnly);
}
