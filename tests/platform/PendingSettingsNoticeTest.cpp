/*
 * Runs a PendingSettingsNotice on temporary folders and compares what it holds, flattened to
 * strings by Held, with what was added and forgotten. The notices meet only in a file in their
 * folder, so a second one on the same folder plays another run of the app. One test adds, repeats,
 * forgets some entries and then the rest. The other plants an unusable file under the notice's
 * file name before the notice first looks, then expects an empty list, one log line and an Add
 * that works.
 */
#include "platform/PendingSettingsNotice.h"
#include "fakes/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using platform::JsonSettingsContainer;
using platform::PendingSettingsNotice;

// What a pending notice holds, and in what order, as paths with their kind.
QStringList Held(const PendingSettingsNotice& notice) {
    QStringList held;
    for (const JsonSettingsContainer::MovedAside& moved : notice.All()) {
        // valuesReplaced is asked first because both flags may be set: {path, true, true} reads as
        // "values", {path, true, false} as "entries".
        held << moved.path + (moved.valuesReplaced ? QStringLiteral(" values")
                              : moved.entriesOnly  ? QStringLiteral(" entries")
                                                   : QStringLiteral(" file"));
    }
    return held;
}

TEST(PendingSettingsNotice, KeepsEveryRunsFilesUntilTheyAreForgotten) {
    const QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("state/tolvane"));
    // The folder does not exist yet in the fresh temporary directory: reading must give an empty
    // list, and the first Add must create what it needs.
    const PendingSettingsNotice notice(folder);
    EXPECT_TRUE(Held(notice).isEmpty());

    notice.Add({QStringLiteral("/c/settings.json.corrupt-1"), false, false});
    notice.Add({QStringLiteral("/c/settings.json.corrupt-2"), true, false});
    // A path added twice stays one entry, at its first position.
    notice.Add({QStringLiteral("/c/settings.json.corrupt-1"), false, false});
    // Another run, with a notice of its own on the same folder.
    PendingSettingsNotice(folder).Add({QStringLiteral("/c/settings.json.corrupt-3"), true, true});
    EXPECT_EQ(Held(notice),
              (QStringList{"/c/settings.json.corrupt-1 file", "/c/settings.json.corrupt-2 entries",
                           "/c/settings.json.corrupt-3 values"}));
    const QString file = folder + QStringLiteral("/settings-set-aside.json");
    // Qt reports the owner's bits a second time as User when the caller owns the file, so these
    // four flags together mean mode 0600.
    EXPECT_EQ(QFile::permissions(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadUser | QFileDevice::WriteUser);

    // A window told of the first two; a run added one meanwhile.
    const std::vector<JsonSettingsContainer::MovedAside> told = {notice.All()[0], notice.All()[1]};
    // Added after the copy was taken, so Forget must remove just the entries it is given; clearing
    // the whole list would lose corrupt-4 untold.
    notice.Add({QStringLiteral("/c/settings.json.corrupt-4"), false, false});
    notice.Forget(told);
    EXPECT_EQ(Held(notice), (QStringList{"/c/settings.json.corrupt-3 values",
                                         "/c/settings.json.corrupt-4 file"}));
    notice.Forget(notice.All());
    EXPECT_TRUE(Held(notice).isEmpty());
    // Forgetting the last entry removes the file itself rather than leaving an empty list.
    EXPECT_FALSE(QFileInfo::exists(file));
}

enum class Shape { Plain, Link, Pipe };

// A pending file that is broken, or not the app's, is dropped and said once; the next run's
// notice is kept as usual.
TEST(PendingSettingsNotice, AFileItCannotUnderstandIsDroppedAndSaidOnce) {
    // One bad entry drops the whole list: the 7 also costs its valid neighbour /c/a.
    const struct {
        const char* what;
        QByteArray content;
        Shape shape;
    } cases[] = {
        {"not JSON", "[{\"path\": \"/c/a\", \"kind\": \"file\"", Shape::Plain},
        {"an object, not a list", R"({"path": "/c/a", "kind": "file"})", Shape::Plain},
        {"an entry that is no object", R"([{"path": "/c/a", "kind": "file"}, 7])", Shape::Plain},
        {"an entry without a path", R"([{"kind": "file"}])", Shape::Plain},
        {"a path that is no text", R"([{"path": 5, "kind": "file"}])", Shape::Plain},
        {"an empty path", R"([{"path": "", "kind": "file"}])", Shape::Plain},
        {"an unknown kind", R"([{"path": "/c/a", "kind": "deleted"}])", Shape::Plain},
        {"far too large", "[" + QByteArray(qsizetype{100} * 1024, ' ') + "]", Shape::Plain},
        {"a link to an endless device", {}, Shape::Link},
        {"a pipe", {}, Shape::Pipe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("settings-set-aside.json"));
        switch (c.shape) {
        case Shape::Plain: {
            // The inner block closes the file at its end, so the content is on disk before the
            // notice reads it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
            break;
        }
        case Shape::Link:
            // A read to the end of /dev/zero never returns, and a blocking open of a pipe without
            // a writer waits, so these two shapes would hang a careless reader.
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
            break;
        case Shape::Pipe:
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        }
        const fakes::LogCapture log;
        const PendingSettingsNotice notice(home.path());

        EXPECT_TRUE(Held(notice).isEmpty());
        // Asked twice on purpose: the second look must find nothing left to complain about, or the
        // log count below would be two.
        EXPECT_TRUE(Held(notice).isEmpty());
        // exists() follows a link to its target and isSymLink() looks at the link itself, so a
        // link left behind shows either way.
        EXPECT_FALSE(QFileInfo::exists(file) || QFileInfo(file).isSymLink());
        EXPECT_EQ(log.Of(QStringLiteral("tolvane.settings"), file).size(), 1);
        notice.Add({QStringLiteral("/c/settings.json.corrupt-1"), true, false});
        EXPECT_EQ(Held(notice), QStringList{"/c/settings.json.corrupt-1 entries"});
    }
}

} // namespace
