#include "platform/Sound.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Coroutines, timers and network replies need a Qt application and its event loop.
    QCoreApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    platform::SettleSoundLoads(platform::kSoundLoadTimeout);
    return result;
}
