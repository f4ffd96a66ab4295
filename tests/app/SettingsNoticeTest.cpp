#include "app/Program.h"
#include "fakes/FakeDialogService.h"
#include "platform/JsonSettingsContainer.h"
#include "platform/PendingSettingsNotice.h"
#include "platform/StringResources.h"
#include "shell/AppData.h"
#include "shell/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::JsonSettingsContainer;
using Tolvane::Program;

// Runs without a window and window starts on one machine's folders, each run with the settings
// container, the dialogs and the texts that Program gives it.
class SettingsNotice : public testing::Test {
protected:
    void SetUp() override { Tolvane::AppData::messageBoxAlreadyOpen = false; }
    void TearDown() override { Tolvane::AppData::messageBoxAlreadyOpen = false; }

    // The store as a crash or a hand edit left it.
    void Damage(const QByteArray& entry) const {
        ASSERT_TRUE(QDir().mkpath(config_));
        QFile file(config_ + QStringLiteral("/settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(entry.startsWith('{')
                       ? entry
                       : R"({"lastLocation": {"type": "string", "value": "EU"}, )" + entry + "}");
    }
    platform::Platform Run() const {
        platform::Platform platform;
        platform.settings = std::make_shared<JsonSettingsContainer>(
            config_, &Tolvane::AppSettings::CheckStoredValue);
        return platform;
    }
    // A run without a window: where it set the store aside ("" when it did not).
    QString BackgroundRun() const {
        const platform::Platform platform = Run();
        Program::KeepSettingsNoticePending(platform, state_);
        return std::dynamic_pointer_cast<JsonSettingsContainer>(platform.settings)
            ->LastMovedAside()
            .path;
    }
    // A window start: the dialogs it showed.
    std::shared_ptr<fakes::FakeDialogService> WindowStart(QString* ownAside = nullptr) const {
        platform::Platform platform = Run();
        auto dialogs = std::make_shared<fakes::FakeDialogService>();
        platform.dialogs = dialogs;
        platform.strings = strings_;
        Program::TellSettingsMovedAside(platform, state_);
        if (ownAside != nullptr) {
            *ownAside = std::dynamic_pointer_cast<JsonSettingsContainer>(platform.settings)
                            ->LastMovedAside()
                            .path;
        }
        return dialogs;
    }
    QString Text(const char* key) const { return strings_->GetString(QString::fromLatin1(key)); }

    QTemporaryDir home_;
    QString config_ = home_.filePath(QStringLiteral("config/tolvane"));
    QString state_ = home_.filePath(QStringLiteral("state/tolvane"));
    std::shared_ptr<platform::StringResources> strings_ =
        std::make_shared<platform::QmStringResources>();
};

TEST_F(SettingsNotice, WhatRunsWithoutAWindowSetAsideIsToldAtTheNextWindowStartOnce) {
    // Two runs of the live tile's timer, each on a store damaged anew.
    Damage(R"("buzzerVolume": "loud")");
    const QString firstRun = BackgroundRun();
    Damage("{\"lastLocation\": {\"type\": \"string\", \"val");
    const QString secondRun = BackgroundRun();
    ASSERT_FALSE(firstRun.isEmpty());
    ASSERT_FALSE(secondRun.isEmpty());

    // A start while another dialog is up shows nothing, and keeps the notice for later.
    Tolvane::AppData::messageBoxAlreadyOpen = true;
    EXPECT_EQ(WindowStart()->ShownCount(), 0U);
    Tolvane::AppData::messageBoxAlreadyOpen = false;

    // The window's own start meets a damaged store too: one dialog names every file.
    Damage(R"("intervalValue": {"type": "int32", "value": 100000})");
    QString own;
    const std::shared_ptr<fakes::FakeDialogService> dialogs = WindowStart(&own);
    ASSERT_FALSE(own.isEmpty());
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    const platform::MessageDialog& told = dialogs->Last();
    EXPECT_EQ(told.Title, Text("MessageBoxSettingsMovedAsideTitle"));
    EXPECT_EQ(told.Content, Text("MessageBoxSettingsMovedAside") + "\n\n" + secondRun + "\n\n" +
                                Text("MessageBoxSettingsEntriesMovedAside") + "\n\n" + firstRun +
                                "\n\n" + Text("MessageBoxSettingsValuesMovedAside") + "\n\n" + own);
    dialogs->Answer(QStringLiteral("OK"));
    EXPECT_FALSE(Tolvane::AppData::messageBoxAlreadyOpen);

    // Told once: the next start has nothing to say.
    EXPECT_EQ(WindowStart()->ShownCount(), 0U);
    EXPECT_TRUE(platform::PendingSettingsNotice(state_).All().empty());
}

// The notice waits for a window that shows it: one that shows nothing else, and one closed
// without a command.
TEST_F(SettingsNotice, ARunsNoticeAloneIsToldWhenTheDialogCloses) {
    Damage(R"("buzzerVolume": "loud")");
    const QString run = BackgroundRun();
    const std::shared_ptr<fakes::FakeDialogService> dialogs = WindowStart();
    ASSERT_EQ(dialogs->ShownCount(), 1U);
    EXPECT_EQ(dialogs->Last().Content, Text("MessageBoxSettingsEntriesMovedAside") + "\n\n" + run);
    // Still open: a start now (the app killed meanwhile) would say it again.
    EXPECT_FALSE(platform::PendingSettingsNotice(state_).All().empty());
    dialogs->CloseWithoutCommand();
    EXPECT_TRUE(platform::PendingSettingsNotice(state_).All().empty());
}

} // namespace
