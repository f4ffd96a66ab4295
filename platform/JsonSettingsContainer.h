#pragma once

#include "platform/SettingsContainer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace platform {

// What the bytes of a settings file hold: the entries that can be read, and why the others
// cannot ("\"key\": reason"). error is set, and nothing else, when the file as a whole is not
// a settings file.
struct SettingsFileContents {
    std::map<QString, SettingValue> values;
    QStringList dropped;
    QString error;
};
SettingsFileContents ParseSettingsFile(const QByteArray& bytes);
// The file's bytes for these values; ParseSettingsFile reads them back as they are.
QByteArray SettingsFileBytes(const std::map<QString, SettingValue>& values);

// The settings container kept in a JSON file, settings.json, with every value stored beside
// its type so that each of the five kinds reads back exactly as written (a date keeps its UTC
// offset, a whole double stays a double).
//
// Every write replaces the file atomically (mode 0600). One object serves the whole process;
// another process (a background activation) may write the same file, so a read or a write first
// takes in the file again when it changed on disk since this object last read or wrote it, and
// writers take turns on a lock file beside it (settings.json.lock), so that neither drops a key
// the other has just written.
//
// A file that cannot be understood is never overwritten: it is moved aside, the container
// starts empty (the app then writes its defaults), and LoadProblem() tells what happened. Single
// entries that cannot be understood are dropped and the rest kept; the original file is then
// copied aside and replaced by one of the good entries, so that there is a settings file at every
// moment. The same happens to entries that the check given at construction turns down (a value
// out of range, of the wrong type): the file keeps what the check puts in their place, the
// copy their originals. Both happen in the writers' turn, like every other write, and only after
// the file has been read again in it: another writer may have mended it meanwhile.
class JsonSettingsContainer final : public SettingsContainer {
public:
    static constexpr const char* kFileName = "settings.json";

    // $XDG_CONFIG_HOME/tolvane, or ~/.config/tolvane when that is not set.
    static QString DefaultDirectory();

    explicit JsonSettingsContainer(QString directory = DefaultDirectory(), SettingCheck check = {});

    std::optional<SettingValue> Value(const QString& key) const override;
    void SetValue(const QString& key, const SettingValue& value) override;

    // What went wrong while reading the file, for the user; "" when nothing did.
    QString LoadProblem() const;
    // Where the file that could not be read was last moved to ("" when none was), whether
    // only some of its entries were left out or replaced (the others are still in use), and
    // whether the check replaced any (rather than only entries that could not be read).
    struct MovedAside {
        QString path;
        bool entriesOnly = false;
        bool valuesReplaced = false;
    };
    MovedAside LastMovedAside() const;
    // Why the last write failed, for the user; "" after a write that succeeded. The value
    // stays in the container for this process either way, and the file keeps its last good
    // content.
    QString SaveProblem() const;
    // Called with the save problem when writes start failing: once, not at every write that
    // fails after it, and again only after a write has succeeded in between. Called without
    // any lock held, on the writing thread.
    void SetSaveProblemHandler(std::function<void(const QString&)> handler);

private:
    struct FileStamp {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };

    // This object's turn among the writers, taken once however deep the calls go.
    class WriterTurn;

    FileStamp Stamp() const;
    void ReloadIfChanged() const;
    void Load() const;
    // Puts the check's replacements in place; says which entries it turned down, and why.
    QStringList ApplyCheck(std::map<QString, SettingValue>& values) const;
    QString MoveAside(bool keepOriginal) const;
    void Save() const;

    QString directory_;
    QString filePath_;
    SettingCheck check_;
    mutable std::mutex mutex_;
    mutable std::map<QString, SettingValue> values_;
    mutable FileStamp stamp_;
    mutable QString loadProblem_;
    mutable MovedAside movedAside_;
    // Set while an unreadable file could not be moved aside: it must not be overwritten.
    mutable bool protectFile_ = false;
    // Set while this object has its writers' turn (it holds the lock, or waited for it in vain):
    // the lock belongs to one open file, so taking it again would only wait against itself.
    mutable bool inWriterTurn_ = false;
    mutable QString saveProblem_;
    std::function<void(const QString&)> saveProblemHandler_;
};

} // namespace platform
