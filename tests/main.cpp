#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Coroutines, timers and network replies need a Qt application and its event loop.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
