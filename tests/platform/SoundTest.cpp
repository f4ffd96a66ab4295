#include "platform/Sound.h"
#include "fakes/LogCapture.h"
#include "tests/platform/linux/AwaitTask.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The clips decode without an audio device (the machines that run the tests have none).
TEST(SoundClips, ABuiltInClipLoadsWithinTheBoundAndLeavesNoTrace) {
    const fakes::LogCapture log;
    const auto clip = linuxtest::Await(platform::LoadSoundEffect(
        QUrl(QStringLiteral("qrc:/sounds/Sound-60.wav")), platform::kSoundLoadTimeout));
    EXPECT_NE(clip, nullptr);
    EXPECT_TRUE(log.Of(QStringLiteral("tolvane.sound")).isEmpty());
}

// A clip the caller stopped waiting for still loads in Qt's cache thread; it stays counted until
// that load ends, so that the process can let it end before its exit.
TEST(SoundClips, ALoadGivenUpOnStaysInSightUntilItEnds) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sound-12.wav"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/sounds/Sound-12.wav"), path));
    const fakes::LogCapture log;
    const auto clip = linuxtest::Await(
        platform::LoadSoundEffect(QUrl::fromLocalFile(path), std::chrono::milliseconds{0}));
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(platform::SoundLoadsUnderWay());
    platform::SettleSoundLoads(platform::kSoundLoadTimeout);
    EXPECT_FALSE(platform::SoundLoadsUnderWay());
}
