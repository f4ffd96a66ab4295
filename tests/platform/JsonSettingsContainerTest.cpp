/*
 * Tests JsonSettingsContainer against real files: what it writes, how it takes damaged files, and
 * how it shares one file with other writers and copes with failing writes. The tests share a
 * fixture with a temporary folder. A "restart" is a second container on the same folder, which
 * knows only what reached the disk. Two tests start this same binary again as the second writer,
 * pass it the folder in an environment variable and select a DISABLED_ test by filter; its exit
 * code carries its verdict back. Limits, permissions and environment variables that a test changes
 * are put back afterwards, because later tests run in the same process.
 */
#include "platform/JsonSettingsContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::JsonSettingsContainer;
using platform::SettingValue;

// googletest builds a new fixture for each test, so each test starts with an empty folder of its
// own, which is deleted along with the fixture.
class JsonSettingsContainerTest : public ::testing::Test {
protected:
    QString Dir() const { return temp.path(); }
    // The name has to be the one the container uses inside the folder it is given; tests that lay
    // a file down themselves depend on that.
    QString File() const { return temp.filePath(QStringLiteral("settings.json")); }

    // Rewrites the file in place, so an existing file keeps its inode and its mode. An ASSERT in
    // here leaves only this helper: the test is marked as failed but goes on running.
    void WriteFile(const QByteArray& bytes) const {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty bytes, without a failure. Loops
    // that poll for a file rely on this; a test that must tell missing from empty has to check for
    // existence itself.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The files moved or copied aside.
    QStringList Aside() const {
        return QDir(Dir()).entryList({QStringLiteral("settings.json.corrupt-*")}, QDir::Files);
    }
    // The mask drops the file type bits, so the result compares directly with a plain mode such as
    // 0600.
    static mode_t Mode(const QString& path) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_mode & 07777;
    }
    // Tells replacing from rewriting: a file renamed over the old one brings its own inode number,
    // while a rewrite in place keeps the number.
    static ino_t Inode(const QString& path) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_ino;
    }

    QTemporaryDir temp;
};

TEST_F(JsonSettingsContainerTest, AllFiveTypesReadBackExactlyAfterARestart) {
    // The variant picks its alternative from the C++ type, hence the explicit std::int32_t. The
    // whole doubles matter most: -100.0 and 0.0 look like integers in JSON and must still come
    // back as double, not as int32.
    const std::pair<const char*, SettingValue> values[] = {
        {"bool", true},
        {"int", std::int32_t{std::numeric_limits<std::int32_t>::min()}},
        {"int zero", std::int32_t{0}},
        {"whole double", -100.0},
        {"zero double", 0.0},
        {"fraction", 0.1 + 0.2},
        {"largest double", std::numeric_limits<double>::max()},
        {"infinity", -std::numeric_limits<double>::infinity()},
        {"string", QStringLiteral("Café \"5 GHz\" \\ \n 📶")},
        {"empty string", QStringLiteral("")},
        {"date with offset",
         QDateTime(QDate(2026, 3, 31), QTime(23, 59, 58, 123), Qt::OffsetFromUTC, 5 * 3600 + 1800)},
        {"utc date", QDateTime(QDate(2026, 2, 28), QTime(1, 2, 3), Qt::UTC)},
        {"local date", QDateTime(QDate(2025, 7, 1), QTime(12, 0), Qt::LocalTime)},
    };
    {
        // The writer is gone before the reader is made, so the reader can have the values only
        // from the file.
        JsonSettingsContainer writer(Dir());
        for (const auto& [key, value] : values) {
            writer.SetValue(key, value);
        }
    }
    const JsonSettingsContainer reader(Dir());
    EXPECT_EQ(reader.LoadProblem(), QString());
    for (const auto& [key, value] : values) {
        const std::optional<SettingValue> read = reader.Value(key);
        ASSERT_TRUE(read.has_value()) << key;
        // Checked first and fatally, because std::get below throws when the alternative is not the
        // expected one.
        ASSERT_EQ(read->index(), value.index()) << key;
        if (const auto* date = std::get_if<QDateTime>(&value)) {
            EXPECT_EQ(std::get<QDateTime>(*read), *date) << key;
            // QDateTime's == compares moments only: 23:59:58.123 at +05:30 equals 18:29:58.123
            // UTC. The offset therefore needs a check of its own.
            EXPECT_EQ(std::get<QDateTime>(*read).offsetFromUtc(), date->offsetFromUtc()) << key;
        } else {
            EXPECT_EQ(*read, value) << key;
        }
    }
    EXPECT_FALSE(reader.Value(QStringLiteral("never written")).has_value());
    // Keys are case-sensitive: "bool" was written, "BOOL" was not.
    EXPECT_FALSE(reader.Value(QStringLiteral("BOOL")).has_value());
    // What is read carries its offset, whatever time zone the next start runs in.
    EXPECT_NE(std::get<QDateTime>(*reader.Value("local date")).timeSpec(), Qt::LocalTime);
}

TEST_F(JsonSettingsContainerTest, NotANumberReadsBack) {
    // The temporary container ends with this statement, so the one on the next line has to read
    // the file.
    JsonSettingsContainer(Dir()).SetValue("nan", std::numeric_limits<double>::quiet_NaN());
    const std::optional<SettingValue> read = JsonSettingsContainer(Dir()).Value("nan");
    ASSERT_TRUE(read && std::holds_alternative<double>(*read));
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct value.
    EXPECT_TRUE(std::isnan(std::get<double>(*read)));
}

TEST_F(JsonSettingsContainerTest, WritesReplaceTheFileAtomicallyAndPrivately) {
    // Neither of the two folder levels exists yet; the container has to make them, and the last
    // one must be closed to other users.
    const QString dir = temp.filePath(QStringLiteral("config/tolvane"));
    JsonSettingsContainer settings(dir);
    settings.SetValue("lastLocation", QStringLiteral("EU"));

    const QString file = dir + QStringLiteral("/settings.json");
    EXPECT_EQ(Mode(file), 0600U);
    EXPECT_EQ(Mode(dir), 0700U);

    // A new file takes the old one's place instead of the old one being rewritten in place, so a
    // crash mid-write leaves the old file whole.
    const ino_t before = Inode(file);
    settings.SetValue("lastLocation", QStringLiteral("JP"));
    // The replacement is written while the old file still exists, so it cannot have been given the
    // same inode number.
    EXPECT_NE(Inode(file), before);
    // Nothing but the file and the writers' lock file beside it.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"settings.json", "settings.json.lock"}));
    EXPECT_EQ(settings.SaveProblem(), QString());
}

TEST_F(JsonSettingsContainerTest, AFileMadeReadableByOthersBecomesPrivateAtTheNextWrite) {
    WriteFile(R"({"a": {"type": "bool", "value": true}})");
    // Sets the mode outright, so that the starting point does not depend on the umask of whoever
    // runs the tests.
    ASSERT_EQ(::chmod(QFile::encodeName(File()).constData(), 0644), 0);
    JsonSettingsContainer settings(Dir());
    settings.SetValue("b", false);
    EXPECT_EQ(Mode(File()), 0600U);
    // The entry that was in the file before the container existed must outlive the rewrite.
    EXPECT_EQ(settings.Value("a"), SettingValue(true));
}

// One damaged file and what must come of it. Either the whole file is unusable and nothing is
// kept, or one entry named "bad" is dropped and the rest stays.
struct CorruptCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* name;
    QByteArray content;
    // Entries that must survive; empty when the whole file is unusable.
    QStringList kept;
    // Words the problem text must hold, beside the file's path.
    QString mentions;

    // googletest finds this by argument-dependent lookup and prints the case's name instead of a
    // dump of its bytes.
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class CorruptSettingsFileTest : public JsonSettingsContainerTest,
                                public ::testing::WithParamInterface<CorruptCase> {};

// Follows a damaged file through load, a write and a restart. The original must end up aside byte
// for byte, the usable entries stay, and the next start finds nothing wrong.
TEST_P(CorruptSettingsFileTest, OriginalIsKeptAsideAndTheProblemReported) {
    const CorruptCase& c = GetParam();
    WriteFile(c.content);

    JsonSettingsContainer settings(Dir());

    const QString problem = settings.LoadProblem();
    EXPECT_TRUE(problem.contains(File())) << problem.toStdString();
    EXPECT_TRUE(problem.contains(c.mentions)) << problem.toStdString();
    const QStringList aside = Aside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Read(temp.filePath(aside[0])), c.content);
    EXPECT_TRUE(problem.contains(aside[0])) << problem.toStdString();
    // The copy holds the user's settings too, so it must be as private as the settings file,
    // whatever mode the damaged file had.
    EXPECT_EQ(Mode(temp.filePath(aside[0])), 0600U);

    for (const QString& key : c.kept) {
        EXPECT_TRUE(settings.Value(key).has_value()) << key.toStdString();
    }
    // Holds for each case: either the entry was damaged and dropped, or the file never had one by
    // that name.
    EXPECT_FALSE(settings.Value("bad").has_value());

    // The app goes on writing; the original stays as it was found.
    settings.SetValue("after", std::int32_t{3});
    // The write went to the settings file and not to the one set aside.
    EXPECT_EQ(Read(temp.filePath(aside[0])), c.content);
    const JsonSettingsContainer restarted(Dir());
    EXPECT_EQ(restarted.LoadProblem(), QString());
    EXPECT_EQ(restarted.Value("after"), SettingValue(std::int32_t{3}));
    for (const QString& key : c.kept) {
        EXPECT_TRUE(restarted.Value(key).has_value()) << key.toStdString();
    }
    // Still one after the restart: the mended file is not taken for damaged and set aside again.
    EXPECT_EQ(Aside().size(), 1);
}

// An entry without the outer braces, so that a case can add a broken neighbour after it and close
// the object itself.
const QByteArray kGood = R"("good": {"type": "string", "value": "EU"})";

// In the first three cases nothing can be read, so nothing is kept and the problem must name what
// was expected. In the others one entry is wrong and the problem must name its key. For instance
// 3000000000 is valid JSON but above the int32 maximum of 2147483647, and 1.5 must be refused
// rather than rounded.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, CorruptSettingsFileTest,
    ::testing::Values(
        CorruptCase{"NotJson", "{\"good\": {\"type\": \"string\", \"value\": \"EU\"", {}, "JSON"},
        CorruptCase{"Empty", "", {}, "JSON"},
        CorruptCase{"JsonArray", R"([{"type": "bool", "value": true}])", {}, "object"},
        CorruptCase{"UnknownTag",
                    "{" + kGood + R"(, "bad": {"type": "color", "value": "#fff"}})",
                    {"good"},
                    "bad"},
        CorruptCase{"BadDate",
                    "{" + kGood + R"(, "bad": {"type": "datetime", "value": "31.02.2026"}})",
                    {"good"},
                    "bad"},
        CorruptCase{"IntOutOfRange",
                    "{" + kGood + R"(, "bad": {"type": "int32", "value": 3000000000}})",
                    {"good"},
                    "bad"},
        CorruptCase{"FractionalInt",
                    "{" + kGood + R"(, "bad": {"type": "int32", "value": 1.5}})",
                    {"good"},
                    "bad"},
        CorruptCase{"BoolAsNumber",
                    "{" + kGood + R"(, "bad": {"type": "bool", "value": 1}})",
                    {"good"},
                    "bad"},
        CorruptCase{"EntryNotAnObject", "{" + kGood + R"(, "bad": true})", {"good"}, "bad"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

TEST_F(JsonSettingsContainerTest, NoFileMeansNoValuesAndNoProblem) {
    const JsonSettingsContainer settings(Dir());
    EXPECT_FALSE(settings.Value("lastLocation").has_value());
    EXPECT_EQ(settings.LoadProblem(), QString());
    // Neither making a container nor reading from it may create the file.
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(JsonSettingsContainerTest, AWriteFromAnotherProcessIsSeenAndKept) {
    JsonSettingsContainer app(Dir());
    app.SetValue("appStartsCounter", std::int32_t{1});
    app.SetValue("lastLocation", QStringLiteral("EU"));
    // The app has now read the value 1 itself, so the 2 it reads below proves that it noticed the
    // change on disk.
    ASSERT_EQ(app.Value("appStartsCounter"), SettingValue(std::int32_t{1}));

    // The background activation runs in a process of its own, with its own container.
    JsonSettingsContainer background(Dir());
    background.SetValue("lastLiveTileContent", QStringLiteral("Home 80%"));
    background.SetValue("appStartsCounter", std::int32_t{2});

    EXPECT_EQ(app.Value("appStartsCounter"), SettingValue(std::int32_t{2}));
    // The app's next write keeps what the other process wrote.
    app.SetValue("lastLocation", QStringLiteral("JP"));
    const JsonSettingsContainer restarted(Dir());
    EXPECT_EQ(restarted.Value("lastLiveTileContent"), SettingValue(QStringLiteral("Home 80%")));
    EXPECT_EQ(restarted.Value("appStartsCounter"), SettingValue(std::int32_t{2}));
    EXPECT_EQ(restarted.Value("lastLocation"), SettingValue(QStringLiteral("JP")));
}

TEST_F(JsonSettingsContainerTest, AFileSpoiltWhileRunningIsKeptAsideAndTheValuesHeld) {
    JsonSettingsContainer settings(Dir());
    settings.SetValue("lastLocation", QStringLiteral("EU"));
    WriteFile("garbage");

    // The values held in memory win over a file that can no longer be read.
    EXPECT_EQ(settings.Value("lastLocation"), SettingValue(QStringLiteral("EU")));
    EXPECT_FALSE(settings.LoadProblem().isEmpty());
    ASSERT_EQ(Aside().size(), 1);
    EXPECT_EQ(Read(temp.filePath(Aside()[0])), QByteArray("garbage"));
}

TEST_F(JsonSettingsContainerTest, ACorruptFileThatCannotBeMovedIsNeverOverwritten) {
    // Root ignores permission bits, so the folder would not really be closed and the test would
    // prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    WriteFile("{ not json");
    // Without write permission on the folder nothing in it can be renamed or created, but the file
    // itself stays writable. A container that fell back to overwriting it in place would succeed,
    // and the check of its bytes below would catch that.
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0500), 0);

    JsonSettingsContainer settings(Dir());
    settings.SetValue("lastLocation", QStringLiteral("EU"));

    // Opened again before the checks, also so that the temporary folder can be deleted at the end.
    ASSERT_EQ(::chmod(QFile::encodeName(Dir()).constData(), 0700), 0);
    EXPECT_EQ(Read(File()), QByteArray("{ not json"));
    EXPECT_FALSE(settings.LoadProblem().isEmpty());
    EXPECT_FALSE(settings.SaveProblem().isEmpty());
    // This process still sees its own write.
    EXPECT_EQ(settings.Value("lastLocation"), SettingValue(QStringLiteral("EU")));
}

// ---- two writers, and writes that fail ---------------------------------------------------------

const char* const kWriterDirectory = "TOLVANE_TEST_SECOND_WRITER_DIR";
// Both processes run this same binary, so they agree on the count: keys 0 to 149 on each side.
constexpr int kWritesEach = 150;

// The second writer, as a background activation would be: a process of its own. Run only by
// TwoProcessesWritingAtOnceLoseNothing, which starts this binary again for it.
TEST(SettingsSecondWriter, DISABLED_WritesItsKeys) {
    const QString dir = qEnvironmentVariable(kWriterDirectory);
    // Without the variable there is no folder to write to. The DISABLED_ prefix keeps ordinary
    // runs from getting here.
    ASSERT_FALSE(dir.isEmpty());
    JsonSettingsContainer settings(dir);
    for (int i = 0; i < kWritesEach; ++i) {
        settings.SetValue(QStringLiteral("background-%1").arg(i), std::int32_t{i});
        // Stops at the first failed save, which gives this process a non-zero exit code for the
        // starting test to see.
        ASSERT_EQ(settings.SaveProblem(), QString());
    }
}

TEST_F(JsonSettingsContainerTest, TwoProcessesWritingAtOnceLoseNothing) {
    JsonSettingsContainer app(Dir());
    // Written before the other process starts, so this key is at stake in every later write by
    // either side.
    app.SetValue("app-start", true);

    QProcess other;
    // Starts from the full system environment, since setting one replaces everything the child
    // would otherwise inherit.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kWriterDirectory), Dir());
    other.setProcessEnvironment(environment);
    // Lets the child's own failure messages appear in this test's output; the exit code alone
    // would not say what went wrong.
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    // Both arguments are needed: the filter selects the one test, but a DISABLED_ test is skipped
    // even when named unless the other flag is given.
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SettingsSecondWriter.DISABLED_WritesItsKeys")});
    ASSERT_TRUE(other.waitForStarted(10000));
    // Begins once the other writer has (its start-up takes longer than the writes here).
    while (other.state() != QProcess::NotRunning &&
           !Read(File()).contains(QByteArrayLiteral("background-0"))) {
        // Serves as the pause and also updates the process state, which would not change here
        // otherwise, as no event loop is running. If the child dies early the loop therefore ends.
        other.waitForFinished(2);
    }

    // The app writes while the other process does; every file either of them leaves is whole.
    int written = 0;
    bool overlapped = false;
    // Goes on until both sides are done, so the file is also checked while only the other process
    // is still writing.
    while (written < kWritesEach || other.state() != QProcess::NotRunning) {
        if (written < kWritesEach) {
            app.SetValue(QStringLiteral("app-%1").arg(written), std::int32_t{written});
            ASSERT_EQ(app.SaveProblem(), QString());
            ++written;
        } else {
            other.waitForFinished(50);
        }
        const platform::SettingsFileContents contents = platform::ParseSettingsFile(Read(File()));
        ASSERT_EQ(contents.error, QString()) << "a half-written file was seen";
        // Set when a key of the other writer is in the file while this side still has writes to
        // do. The counter has already gone up here, so the turn of the last write does not count.
        overlapped = overlapped || (written < kWritesEach &&
                                    contents.values.count(QStringLiteral("background-0")) > 0);
    }
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(other.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(other.exitCode(), 0);
    // Skipped rather than passed: without overlapping writes, finding all the keys would say
    // nothing about two writers at once.
    if (!overlapped) {
        GTEST_SKIP() << "the other writer ran before or after this one, not at the same time";
    }

    const JsonSettingsContainer restarted(Dir());
    for (int i = 0; i < kWritesEach; ++i) {
        EXPECT_EQ(restarted.Value(QStringLiteral("app-%1").arg(i)), SettingValue(std::int32_t{i}));
        EXPECT_EQ(restarted.Value(QStringLiteral("background-%1").arg(i)),
                  SettingValue(std::int32_t{i}));
    }
    EXPECT_EQ(restarted.Value("app-start"), SettingValue(true));
    // The running app reads the other writer's keys without a restart.
    EXPECT_EQ(app.Value(QStringLiteral("background-%1").arg(kWritesEach - 1)),
              SettingValue(std::int32_t{kWritesEach - 1}));
    // Neither process took the other's file for a damaged one at any time.
    EXPECT_TRUE(Aside().isEmpty());
}

// A store with a damaged entry, met by the window at start while the live tile's timer writes
// from a process of its own. Many good entries, so that mending the file takes a while; each
// round in a folder of its own.
constexpr int kGoodEntries = 400;
// Known to both processes, which go through the same folders round-0 to round-4 in step.
constexpr int kMendRounds = 5;

QString RoundFolder(const QString& base, int round) {
    return base + QStringLiteral("/round-%1").arg(round);
}

// Gives the same bytes on every call and in both processes, because QJsonObject keeps its keys
// sorted. The tests rely on this when they compare a file set aside with a fresh call. Only the
// "damaged" entry has a type that is not known; the 400 others must survive.
QByteArray DamagedStore() {
    QJsonObject root;
    for (int i = 0; i < kGoodEntries; ++i) {
        root.insert(QStringLiteral("good-%1").arg(i), QJsonObject{{"type", "int32"}, {"value", i}});
    }
    root.insert(QStringLiteral("damaged"), QJsonObject{{"type", "color"}, {"value", "#fff"}});
    return QJsonDocument(root).toJson();
}

// The other writer: in each round it lays the damaged store down (whole, by a rename) and writes
// its key the moment the file there changes, as a timer that fires at the worst time would. It
// fails when the file was missing at any moment. Run
// only by AMendedStoreLosesNothingToAnotherWriter, which starts this binary again for it.
TEST(SettingsSecondWriter, DISABLED_WritesWhenTheFileChanges) {
    const QString base = qEnvironmentVariable(kWriterDirectory);
    ASSERT_FALSE(base.isEmpty());
    for (int round = 0; round < kMendRounds; ++round) {
        const QString folder = RoundFolder(base, round);
        // Made before the file is there: it has read nothing of it.
        JsonSettingsContainer settings(folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/settings.json");
        const QString laid = file + QStringLiteral(".laid");
        {
            // The inner scope closes the file, and so flushes it, before it is renamed into place.
            QFile out(laid);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(DamagedStore()), DamagedStore().size());
        }
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(laid).constData(), &info), 0);
        // Taken under the temporary name, since a rename keeps the inode. Asking after the rename
        // would be too late: the window might already have replaced the file, and the loop below
        // would wait for a second change.
        const ino_t inode = info.st_ino;
        ASSERT_TRUE(QFile::rename(laid, file));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool there = true;
        // Ends in one of two ways: stat fails, so there was a moment without a file, or the inode
        // differs, so the file was replaced. It runs without a pause, because even a very short
        // gap should be seen.
        while ((there = ::stat(QFile::encodeName(file).constData(), &info) == 0) &&
               info.st_ino == inode) {
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "the file was never mended";
        }
        EXPECT_TRUE(there) << "there was a moment without a settings file";
        // The round number as the value lets the other process check that each folder got the
        // write meant for it.
        settings.SetValue(QStringLiteral("background"), std::int32_t{round});
    }
}

TEST_F(JsonSettingsContainerTest, AMendedStoreLosesNothingToAnotherWriter) {
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kWriterDirectory), Dir());
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
         QStringLiteral("--gtest_filter=SettingsSecondWriter.DISABLED_WritesWhenTheFileChanges")});
    ASSERT_TRUE(other.waitForStarted(10000));

    // The window starts on each damaged store as soon as it is there.
    std::vector<std::unique_ptr<JsonSettingsContainer>> windows;
    // The rounds keep in step by themselves: the child lays down the next store only after it has
    // seen this one replaced, and making the container below is what replaces it.
    for (int round = 0; round < kMendRounds; ++round) {
        const QString file = RoundFolder(Dir(), round) + QStringLiteral("/settings.json");
        while (other.state() != QProcess::NotRunning && !QFile::exists(file)) {
            other.waitForFinished(1);
        }
        ASSERT_TRUE(QFile::exists(file)) << "the other writer ended early";
        // Kept open until the end, because a window that is already running must see the other
        // writer's key as well.
        windows.push_back(std::make_unique<JsonSettingsContainer>(RoundFolder(Dir(), round)));
    }
    // Only the last round can still be open here, and the child gives up on a round after 20
    // seconds, so its own message comes before this limit.
    ASSERT_TRUE(other.waitForFinished(30000));
    ASSERT_EQ(other.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(other.exitCode(), 0) << "the other writer met no file, or none mended";

    for (int round = 0; round < kMendRounds; ++round) {
        SCOPED_TRACE(round);
        const JsonSettingsContainer restarted(RoundFolder(Dir(), round));
        EXPECT_EQ(restarted.LoadProblem(), QString());
        // Checks a fresh start and the window open since the damage was met; the second has to
        // pick up a key written after it loaded.
        for (const JsonSettingsContainer* settings :
             {&restarted, static_cast<const JsonSettingsContainer*>(windows[round].get())}) {
            EXPECT_EQ(settings->Value(QStringLiteral("background")),
                      SettingValue(std::int32_t{round}));
            for (int i = 0; i < kGoodEntries; ++i) {
                ASSERT_EQ(settings->Value(QStringLiteral("good-%1").arg(i)),
                          SettingValue(std::int32_t{i}))
                    << i;
            }
        }
        // The damaged original is kept, once.
        const QStringList aside =
            QDir(RoundFolder(Dir(), round))
                .entryList({QStringLiteral("settings.json.corrupt-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        // The original must be the store as it was laid down, not a version that was already
        // mended or that holds the other writer's key.
        EXPECT_EQ(Read(RoundFolder(Dir(), round) + QLatin1Char('/') + aside[0]), DamagedStore());
    }
}

TEST_F(JsonSettingsContainerTest, AStoreMendedByAnotherWriterMeanwhileIsTakenAsItIs) {
    WriteFile(DamagedStore());
    // Another writer has its turn: it holds the lock while the window starts.
    const int lock = ::open(QFile::encodeName(File() + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    // A flock belongs to the open file description, not to the process. A descriptor that the
    // container opens for itself therefore has to wait, even though it is in the same process.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    std::unique_ptr<JsonSettingsContainer> window;
    // Loading is expected to wait for the lock, so it needs a thread of its own; on this one it
    // would wait for a lock that only this thread releases.
    std::thread start([this, &window] { window = std::make_unique<JsonSettingsContainer>(Dir()); });

    // Nothing is set aside while the other writer has its turn...
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(Aside().isEmpty());
    EXPECT_EQ(Read(File()), DamagedStore());
    // ...in which it mends the file itself and adds its key.
    {
        // Parsing reports the problem and still hands back the entries it could read, so the
        // mended file holds the 400 good ones and the new key.
        const platform::SettingsFileContents damaged = platform::ParseSettingsFile(DamagedStore());
        std::map<QString, SettingValue> mended = damaged.values;
        mended[QStringLiteral("background")] = std::int32_t{1};
        const QString next = File() + QStringLiteral(".next");
        QFile out(next);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(platform::SettingsFileBytes(mended));
        out.close();
        // Atomically, as every writer replaces it.
        ASSERT_EQ(
            ::rename(QFile::encodeName(next).constData(), QFile::encodeName(File()).constData()),
            0);
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    // The pointer is filled by the other thread and may be read only after this join.
    start.join();

    // The window takes the mended file as it is: nothing to set aside, nothing lost.
    EXPECT_EQ(window->LoadProblem(), QString());
    EXPECT_TRUE(window->LastMovedAside().path.isEmpty());
    EXPECT_TRUE(Aside().isEmpty());
    const JsonSettingsContainer restarted(Dir());
    for (const JsonSettingsContainer* settings :
         {&restarted, static_cast<const JsonSettingsContainer*>(window.get())}) {
        EXPECT_EQ(settings->Value(QStringLiteral("background")), SettingValue(std::int32_t{1}));
        EXPECT_EQ(settings->Value(QStringLiteral("good-0")), SettingValue(std::int32_t{0}));
    }
}

// A full disk, injected: files of this process may not grow past a few bytes.
class FullDisk {
public:
    // The signal has to be ignored before the limit is set: by default SIGXFSZ ends the process,
    // while ignored it lets the write fail with an error. Only the soft limit is lowered, so it
    // can be raised again without privileges. It holds for each file this process writes, so keep
    // the object's scope short and do the checks outside it.
    FullDisk() {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
        rlimit small = previous_;
        small.rlim_cur = 8;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    // Goes in reverse order: the limit is lifted first, and only then may the signal act again.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    // A copy would put the limit and the signal back a second time, possibly in the middle of
    // another scope.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

TEST_F(JsonSettingsContainerTest, AFailingWriteIsSaidOnceAndKeepsThePreviousFile) {
    JsonSettingsContainer settings(Dir());
    std::vector<QString> said;
    settings.SetSaveProblemHandler([&said](const QString& problem) { said.push_back(problem); });
    settings.SetValue("lastLocation", QStringLiteral("EU"));
    const QByteArray before = Read(File());
    ASSERT_FALSE(before.isEmpty());

    {
        // It needs a name: an unnamed temporary would lift the limit again before the writes
        // below.
        const FullDisk full;
        settings.SetValue("lastLocation", QStringLiteral("JP"));
        settings.SetValue("appStartsCounter", std::int32_t{3});
    }
    // Two writes failed in a row, but only the first was reported.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].contains(File())) << said[0].toStdString();
    EXPECT_TRUE(settings.SaveProblem().contains(QLatin1String("disk full")))
        << settings.SaveProblem().toStdString();
    EXPECT_EQ(Read(File()), before);
    // The failed attempts must not leave a partly written file beside the settings.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.json.lock")}));
    // This process goes on with what it was told.
    EXPECT_EQ(settings.Value("lastLocation"), SettingValue(QStringLiteral("JP")));

    // Once writes work again, the next one saves everything, and a new failure is said again.
    settings.SetValue("lastAppVersion", QStringLiteral("1.2.3"));
    EXPECT_EQ(settings.SaveProblem(), QString());
    const JsonSettingsContainer restarted(Dir());
    EXPECT_EQ(restarted.Value("lastLocation"), SettingValue(QStringLiteral("JP")));
    // This key was set only while writes were failing, so it can have reached the disk only with
    // the later write of another key.
    EXPECT_EQ(restarted.Value("appStartsCounter"), SettingValue(std::int32_t{3}));
    {
        const FullDisk full;
        settings.SetValue("lastLocation", QStringLiteral("US"));
    }
    // The save that succeeded in between ends the silence, so this failure counts as a new one.
    EXPECT_EQ(said.size(), 2u);
}

TEST_F(JsonSettingsContainerTest, AFolderThatCannotBeMadeIsSaidOnce) {
    // A file where the folder should be: no write can succeed.
    const QString blocked = temp.filePath(QStringLiteral("tolvane"));
    // A plain file in the path stops root as well, which missing permissions would not.
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    JsonSettingsContainer settings(blocked + QStringLiteral("/inner"));
    int said = 0;
    settings.SetSaveProblemHandler([&said](const QString&) { ++said; });
    settings.SetValue("lastLocation", QStringLiteral("EU"));
    settings.SetValue("lastLocation", QStringLiteral("JP"));
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(settings.SaveProblem().contains(blocked)) << settings.SaveProblem().toStdString();
    EXPECT_EQ(settings.Value("lastLocation"), SettingValue(QStringLiteral("JP")));
}

TEST_F(JsonSettingsContainerTest, DefaultDirectoryFollowsXdgConfigHome) {
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. Keeping the two apart lets the end of the test restore exactly what was there.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", Dir().toUtf8());
    // Not an ASSERT, so that a failure still reaches the lines that restore the variable for the
    // tests that follow.
    EXPECT_EQ(JsonSettingsContainer::DefaultDirectory(), Dir() + QStringLiteral("/tolvane"));
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
}

} // namespace
