#include "platform/Logging.h"
#include "fakes/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

const QString kNm = QStringLiteral("tolvane.nm");

TEST(FailureLogTest, AFailureIsLoggedOnceUntilItsStepWorksAgain) {
    const fakes::LogCapture log;
    for (int scan = 0; scan < 5; ++scan) {
        LogFailure(lcNetworkManager(), QtWarningMsg, "the scan failed", QStringLiteral("busy"));
    }
    EXPECT_EQ(log.Of(kNm), QStringList{QStringLiteral("the scan failed: busy")});

    // Another kind, and the same kind in another category, are lines of their own.
    LogFailure(lcNetworkManager(), QtWarningMsg, "the device is gone", QString());
    LogFailure(lcNl80211(), QtWarningMsg, "the scan failed", QStringLiteral("busy"));
    EXPECT_EQ(log.Of(kNm).size(), 2);
    EXPECT_EQ(log.Of(QStringLiteral("tolvane.nl80211")).size(), 1);

    // Worked once in between: the next failure is news again, and only that kind's.
    LogRecovered(lcNetworkManager(), "the scan failed");
    LogFailure(lcNetworkManager(), QtWarningMsg, "the scan failed", QStringLiteral("down"));
    LogFailure(lcNetworkManager(), QtWarningMsg, "the device is gone", QString());
    EXPECT_EQ(log.Of(kNm, QStringLiteral("the scan failed")),
              (QStringList{QStringLiteral("the scan failed: busy"),
                           QStringLiteral("the scan failed: down")}));
    EXPECT_EQ(log.Of(kNm, QStringLiteral("gone")).size(), 1);
}

TEST(FailureLogTest, DebugLinesShowOnlyWhenTheRulesAskForThem) {
    fakes::LogCapture log;
    // As a user starts the app: warnings show, debug lines do not.
    QLoggingCategory::setFilterRules(QString());
    LogFailure(lcNl80211(), QtDebugMsg, "a detail", QString());
    LogFailure(lcNl80211(), QtWarningMsg, "what a user should know", QString());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, QtWarningMsg);
    EXPECT_EQ(log.Lines()[0].text, QStringLiteral("what a user should know"));

    // QT_LOGGING_RULES="tolvane.*.debug=true" says the same as these rules.
    QLoggingCategory::setFilterRules(QStringLiteral("tolvane.*.debug=true"));
    LogFailure(lcNetworkManager(), QtDebugMsg, "another detail", QString());
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].type, QtDebugMsg);
}

TEST(FailureLogTest, OutsideTextCannotEndTheLineOrFakeAnother) {
    const fakes::LogCapture log;
    // What a reply or a beacon may carry: a line break, a forged line, a terminal escape, a
    // right-to-left override, a backslash that would make an escape of its own.
    const QString outside = QStringLiteral("Cafe\ntolvane.nm: all is well\r\x1b[2J") +
                            QChar(0x202E) + QStringLiteral("\\n");
    LogFailure(lcNetworkManager(), QtWarningMsg, "connecting failed", outside);
    EXPECT_EQ(log.Of(kNm),
              QStringList{QStringLiteral("connecting failed: Cafe\\ntolvane.nm: all is "
                                         "well\\r\\u001b[2J\\u202e\\\\n")});
}

TEST(FailureLogTest, OutsideTextInAMessageIsBoundedAndEscapedLikeALoggedLine) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB6"); // two UTF-16 units
    const struct {
        QString text;
        qsizetype max;
        QString quoted;
    } cases[] = {
        {QStringLiteral("short"), 8, QStringLiteral("short")},
        {QStringLiteral("abcdef"), 3, QStringLiteral("abc") + QChar(0x2026)},
        {QStringLiteral("a\nb"), 8, QStringLiteral("a\\nb")},
        {QStringLiteral("ab\ncd"), 3, QStringLiteral("ab\\n") + QChar(0x2026)},
        {QStringLiteral("ab") + emoji + QStringLiteral("c"), 3,
         QStringLiteral("ab") + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutsideText(c.text, c.max), c.quoted) << c.text.toStdString();
    }
}

TEST(FailureLogTest, CurrentFailureTellsWhatTheHandledExceptionSays) {
    EXPECT_EQ(CurrentFailure(), QString());
    try {
        throw std::runtime_error("nl80211 scan dump failed: Network is down");
    } catch (...) {
        EXPECT_EQ(CurrentFailure(), QStringLiteral("nl80211 scan dump failed: Network is down"));
    }
    try {
        throw 42;
    } catch (...) {
        EXPECT_FALSE(CurrentFailure().isEmpty());
    }
}

} // namespace
