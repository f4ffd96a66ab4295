#include "platform/Sound.h"
#include "fakes/LogCapture.h"
#include "tests/platform/linux/AwaitTask.h"

#include <gtest/gtest.h>

// The clips decode without an audio device (the machines that run the tests have none).
TEST(SoundClips, ABuiltInClipLoadsWithinTheBoundAndLeavesNoTrace) {
    const fakes::LogCapture log;
    const auto clip = linuxtest::Await(platform::LoadSoundEffect(
        QUrl(QStringLiteral("qrc:/sounds/Sound-60.wav")), platform::kSoundLoadTimeout));
    EXPECT_NE(clip, nullptr);
    EXPECT_TRUE(log.Of(QStringLiteral("tolvane.sound")).isEmpty());
}
