/*
 * Keeps typed settings in a map that mirrors one JSON file shared between processes. Reads and
 * writes first compare the file's stamp with the remembered one and load again when they differ; a
 * write then changes one key and replaces the whole file. The methods that work on the map expect
 * mutex_ to be held, and WriterTurn adds a lock file against other processes. A file with content
 * that cannot be used is set aside under a new name during such a turn, and protectFile_ stops
 * saving when that fails.
 */
#include "platform/JsonSettingsContainer.h"

#include "platform/FileLock.h"
#include "platform/Logging.h"
#include "platform/OwnerOnlyFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <sys/stat.h>

namespace platform {

namespace {

// Far beyond the few kilobytes the app writes; a larger file is not ours.
constexpr qint64 kMaxFileBytes = qint64{16} * 1024 * 1024;
// These texts go to both LogFailure and LogRecovered, so a problem and its end are reported under
// the same words.
constexpr const char* kUnreadable = "the settings file could not be read";
constexpr const char* kNotSaved = "the settings could not be saved";
constexpr const char* kUnusable = "stored settings could not be used as they were";

const QString kTypeField = QStringLiteral("type");
const QString kValueField = QStringLiteral("value");

// The tags are part of the file format: after a change to one, entries saved under the old tag
// would decode as an unknown type and be dropped.
const QString kBoolTag = QStringLiteral("bool");
const QString kInt32Tag = QStringLiteral("int32");
const QString kDoubleTag = QStringLiteral("double");
const QString kStringTag = QStringLiteral("string");
const QString kDateTimeTag = QStringLiteral("datetime");

// JSON numbers cannot hold these, so they are written as text.
const QString kNaN = QStringLiteral("NaN");
const QString kInfinity = QStringLiteral("Infinity");
const QString kMinusInfinity = QStringLiteral("-Infinity");

// Another writer holds the lock only for one read and one write; past this it is taken as stuck,
// and writing without the lock beats losing the user's change.
constexpr std::chrono::milliseconds kLockWait{2000};

} // namespace

// One scope of writing to the settings folder. The outermost turn takes the lock file; a turn
// opened inside it takes none, because a second flock on the same file would wait for the first
// until kLockWait ran out. It must be opened with mutex_ held, which also guards inWriterTurn_.
class JsonSettingsContainer::WriterTurn {
public:
    explicit WriterTurn(const JsonSettingsContainer& owner)
        : owner_(owner), first_(!owner.inWriterTurn_) {
        if (!first_) {
            return;
        }
        // Set even if the folder cannot be made or the lock times out: the flag says that a turn
        // is open, not that the lock is held. Load relies on it to end its recursion.
        owner_.inWriterTurn_ = true;
        if (MakeOwnerOnlyFolder(owner_.directory_)) {
            lock_.emplace(owner_.filePath_ + QStringLiteral(".lock"), kLockWait);
        }
    }
    ~WriterTurn() {
        if (first_) {
            lock_.reset();
            owner_.inWriterTurn_ = false;
        }
    }
    WriterTurn(const WriterTurn&) = delete;
    WriterTurn& operator=(const WriterTurn&) = delete;

private:
    const JsonSettingsContainer& owner_;
    const bool first_;
    // Empty in a nested turn and when the folder could not be made; otherwise it may still hold a
    // FileLock that gave up waiting.
    std::optional<FileLock> lock_;
};

namespace {

// Dates are kept with a fixed offset (or as UTC), so that what is written is what reads back.
QDateTime WithFixedOffset(const QDateTime& value) {
    if (!value.isValid() || value.timeSpec() == Qt::UTC || value.timeSpec() == Qt::OffsetFromUTC) {
        return value;
    }
    // The instant stays the same: noon in a zone two hours ahead of UTC becomes 12:00+02:00. A
    // plain local time would be written without an offset and mean another instant when read in
    // another zone.
    return value.toOffsetFromUtc(value.offsetFromUtc());
}

// Applied before a value enters the map through SetValue or a repair, so memory holds the same
// form of a date that a reload would give.
SettingValue Normalised(const SettingValue& value) {
    if (const auto* date = std::get_if<QDateTime>(&value)) {
        return WithFixedOffset(*date);
    }
    return value;
}

QJsonObject Encode(const SettingValue& value) {
    QJsonObject entry;
    std::visit(
        [&entry](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                entry[kTypeField] = kBoolTag;
                entry[kValueField] = v;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                entry[kTypeField] = kInt32Tag;
                entry[kValueField] = static_cast<qint64>(v);
            } else if constexpr (std::is_same_v<T, double>) {
                entry[kTypeField] = kDoubleTag;
                if (std::isnan(v)) {
                    entry[kValueField] = kNaN;
                } else if (std::isinf(v)) {
                    entry[kValueField] = v > 0 ? kInfinity : kMinusInfinity;
                } else {
                    entry[kValueField] = v;
                }
            } else if constexpr (std::is_same_v<T, QString>) {
                entry[kTypeField] = kStringTag;
                entry[kValueField] = v;
            } else {
                entry[kTypeField] = kDateTimeTag;
                // An invalid date has no text form, so it becomes JSON null, which Decode turns
                // back into an invalid QDateTime.
                entry[kValueField] =
                    v.isValid() ? QJsonValue(v.toString(Qt::ISODateWithMs)) : QJsonValue();
            }
        },
        value);
    return entry;
}

// The value of one entry, or why it cannot be read.
std::variant<SettingValue, QString> Decode(const QJsonValue& json) {
    if (!json.isObject()) {
        return QStringLiteral("not an object with a type and a value");
    }
    const QJsonObject entry = json.toObject();
    // A missing or non-text type gives an empty tag, which matches no known tag and ends as an
    // unknown type.
    const QString tag = entry.value(kTypeField).toString();
    const QJsonValue payload = entry.value(kValueField);
    if (tag == kBoolTag) {
        if (payload.isBool()) {
            return SettingValue(payload.toBool());
        }
    } else if (tag == kInt32Tag) {
        if (payload.isDouble()) {
            const double number = payload.toDouble();
            // JSON has a single number type, so whole numbers are told apart here: 3.0 passes,
            // while 3.5 and 2147483648 are refused. The range test must come before the cast,
            // which is undefined for a double outside int32.
            if (std::trunc(number) == number &&
                number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                return SettingValue(static_cast<std::int32_t>(number));
            }
        }
    } else if (tag == kDoubleTag) {
        if (payload.isDouble()) {
            return SettingValue(payload.toDouble());
        }
        // A payload that is not text gives an empty string here, matches none of the three names
        // and falls through to the message at the end.
        const QString text = payload.toString();
        if (text == kNaN) {
            return SettingValue(std::numeric_limits<double>::quiet_NaN());
        }
        if (text == kInfinity) {
            return SettingValue(std::numeric_limits<double>::infinity());
        }
        if (text == kMinusInfinity) {
            return SettingValue(-std::numeric_limits<double>::infinity());
        }
    } else if (tag == kStringTag) {
        if (payload.isString()) {
            return SettingValue(payload.toString());
        }
    } else if (tag == kDateTimeTag) {
        // An entry without a value field is undefined rather than null, so it is reported as not
        // fitting and does not pass for an invalid date.
        if (payload.isNull()) {
            return SettingValue(QDateTime());
        }
        if (payload.isString()) {
            const QDateTime date = QDateTime::fromString(payload.toString(), Qt::ISODateWithMs);
            if (date.isValid()) {
                return SettingValue(WithFixedOffset(date));
            }
        }
    } else {
        return QStringLiteral("unknown type \"%1\"").arg(tag);
    }
    // Reached when the tag is known but the payload is not: type "bool" with the value 1 ends
    // here.
    return QStringLiteral("the value does not fit its type \"%1\"").arg(tag);
}

} // namespace

// Failure has two levels: a file that is no JSON object sets error and yields no values, while a
// bad entry is listed in dropped and the other entries are still returned.
SettingsFileContents ParseSettingsFile(const QByteArray& bytes) {
    SettingsFileContents contents;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        contents.error = QStringLiteral("it is not valid JSON: %1 at byte %2")
                             .arg(error.errorString())
                             .arg(error.offset);
        return contents;
    }
    if (!document.isObject()) {
        contents.error = QStringLiteral("it holds no JSON object");
        return contents;
    }
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        auto decoded = Decode(it.value());
        if (auto* value = std::get_if<SettingValue>(&decoded)) {
            contents.values.emplace(it.key(), std::move(*value));
        } else {
            contents.dropped
                << QStringLiteral("\"%1\": %2").arg(it.key(), std::get<QString>(decoded));
        }
    }
    return contents;
}

QByteArray SettingsFileBytes(const std::map<QString, SettingValue>& values) {
    QJsonObject root;
    for (const auto& [key, value] : values) {
        root.insert(key, Encode(Normalised(value)));
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString JsonSettingsContainer::DefaultDirectory() {
    // Qt reads $XDG_CONFIG_HOME and falls back to ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tolvane");
}

// filePath_ is built from the member directory_, as the parameter has been moved from by then;
// directory_ therefore has to be declared before filePath_ in the class.
JsonSettingsContainer::JsonSettingsContainer(QString directory, SettingCheck check)
    : directory_(std::move(directory)),
      filePath_(directory_ + QLatin1Char('/') + QLatin1String(kFileName)),
      check_(std::move(check)) {
    const std::lock_guard lock(mutex_);
    // This can already set a bad file aside and write a mended one, so LoadProblem and
    // LastMovedAside have their answers once construction is done.
    Load();
}

// Gives a copy, which stays valid after the mutex is released and the map is reloaded. Even this
// read may write to disk, when the reload meets a damaged file.
std::optional<SettingValue> JsonSettingsContainer::Value(const QString& key) const {
    const std::lock_guard lock(mutex_);
    ReloadIfChanged();
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void JsonSettingsContainer::SetValue(const QString& key, const SettingValue& value) {
    QString newProblem;
    std::function<void(const QString&)> handler;
    {
        const std::lock_guard lock(mutex_);
        // Read before the reload and the save, since both can change saveProblem_. The handler
        // then hears of the step from no problem to a problem, not of a second failed save in a
        // row.
        const bool hadProblem = !saveProblem_.isEmpty();
        {
            // The turn starts before the reload and lasts past the save. If it began later,
            // another process could save its key between the two, and this write would put the
            // older value back.
            const WriterTurn turn(*this);
            // Another process may have written since; its other keys must survive this write.
            ReloadIfChanged();
            // The new value stays in memory even when the save below fails.
            values_[key] = Normalised(value);
            Save();
        }
        if (!hadProblem && !saveProblem_.isEmpty()) {
            newProblem = saveProblem_;
            handler = saveProblemHandler_;
        }
    }
    // Runs after the turn and mutex_ are released, so the handler may call this container again
    // and a slow one does not hold up other threads or processes. It is empty when there is
    // nothing new to tell.
    if (handler) {
        handler(newProblem);
    }
}

void JsonSettingsContainer::SetSaveProblemHandler(std::function<void(const QString&)> handler) {
    const std::lock_guard lock(mutex_);
    saveProblemHandler_ = std::move(handler);
}

QString JsonSettingsContainer::LoadProblem() const {
    const std::lock_guard lock(mutex_);
    return loadProblem_;
}

JsonSettingsContainer::MovedAside JsonSettingsContainer::LastMovedAside() const {
    const std::lock_guard lock(mutex_);
    return movedAside_;
}

QString JsonSettingsContainer::SaveProblem() const {
    const std::lock_guard lock(mutex_);
    return saveProblem_;
}

JsonSettingsContainer::FileStamp JsonSettingsContainer::Stamp() const {
    struct stat info {};
    if (::stat(QFile::encodeName(filePath_).constData(), &info) != 0) {
        // Whatever makes stat fail, the result is the empty stamp, which Load treats as no file.
        // For a file that is there, the time is counted in nanoseconds: 5 s and 7 ns give
        // 5000000007.
        return {};
    }
    // An atomic replace gives a new inode, so even a write within the same clock tick shows.
    return {true, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// A file that has vanished counts as changed too, and Load then empties the map. The container's
// own saves renew stamp_, so they cause no reload.
void JsonSettingsContainer::ReloadIfChanged() const {
    if (Stamp() != stamp_) {
        Load();
    }
}

// Brings values_ in line with the file, with mutex_ held. A clean file simply replaces the map.
// Other files are handled inside a writer turn: an unreadable one is renamed away and the map
// kept, while one with some bad entries is copied aside and rewritten from the good ones.
void JsonSettingsContainer::Load() const {
    // Stamped before reading: a write that lands while reading shows as a change next time.
    stamp_ = Stamp();
    if (!stamp_.exists) {
        values_.clear();
        return;
    }

    QString unreadable;
    SettingsFileContents contents;
    QStringList replaced;
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable = file.errorString();
    } else if (file.size() > kMaxFileBytes) {
        // Judged by the size before reading, so an oversized file is not pulled into memory.
        unreadable = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileBytes);
    } else {
        contents = ParseSettingsFile(file.readAll());
        unreadable = contents.error;
        if (unreadable.isEmpty()) {
            replaced = ApplyCheck(contents.values);
        }
    }
    file.close();

    if (unreadable.isEmpty() && contents.dropped.isEmpty() && replaced.isEmpty()) {
        values_ = std::move(contents.values);
        // A clean file lifts a ban on saving left by an earlier load that could not set the file
        // aside.
        protectFile_ = false;
        LogRecovered(lcSettings(), kUnreadable);
        LogRecovered(lcSettings(), kUnusable);
        return;
    }
    if (!inWriterTurn_) {
        // Setting the file aside is a write: it waits for the other writers, and what the file
        // holds once they are done decides (one of them may have mended it meanwhile).
        const WriterTurn turn(*this);
        // Goes one level deep at most, because the turn has set inWriterTurn_. The inner call
        // takes a new stamp and reads the file again under the lock.
        Load();
        return;
    }

    if (!unreadable.isEmpty()) {
        // On a file that cannot be understood at all, what this process holds is kept: at
        // start-up that is nothing, later it is the last good state.
        const QString aside = MoveAside(false);
        if (aside.isEmpty()) {
            // From here on Save refuses, so the one copy of the unreadable file is not
            // overwritten.
            protectFile_ = true;
            loadProblem_ =
                QStringLiteral("The settings file \"%1\" could not be read (%2) and could "
                               "not be moved aside either; default settings are in use "
                               "and will not be saved.")
                    .arg(filePath_, unreadable);
        } else {
            loadProblem_ = QStringLiteral("The settings file \"%1\" could not be read (%2). It was "
                                          "kept as \"%3\" and default settings are in use.")
                               .arg(filePath_, unreadable, aside);
            movedAside_ = {aside, false};
        }
        LogFailure(lcSettings(), QtWarningMsg, kUnreadable, loadProblem_);
        // After the rename the old stamp would no longer match, and the next access would load,
        // find no file and clear the values kept above. If the move failed, the stamp still
        // matches the bad file, which is then not parsed again until it changes.
        stamp_ = Stamp();
        return;
    }

    values_ = std::move(contents.values);
    protectFile_ = false;
    // The original is copied aside before the good entries replace it, so nothing of it is lost,
    // the next start does not meet the same entries again, and the file is never missing.
    const QString aside = MoveAside(true);
    QStringList what;
    if (!contents.dropped.isEmpty()) {
        what << QStringLiteral("could not be read and were left out (%1)")
                    .arg(contents.dropped.join(QStringLiteral("; ")));
    }
    if (!replaced.isEmpty()) {
        what << QStringLiteral("held values that cannot be used as they are (%1)")
                    .arg(replaced.join(QStringLiteral("; ")));
    }
    const QString entries = QStringLiteral("Some entries of the settings file \"%1\" %2.")
                                .arg(filePath_, what.join(QStringLiteral(", and some ")));
    if (aside.isEmpty()) {
        // The good entries are in use from memory, but saving them would destroy the bad ones,
        // which exist nowhere else.
        protectFile_ = true;
        loadProblem_ = entries + QStringLiteral(" The file could not be copied aside, so changed "
                                                "settings will not be saved.");
    } else {
        loadProblem_ =
            entries + QStringLiteral(" The original file was kept as \"%1\".").arg(aside);
        movedAside_ = {aside, true, !replaced.isEmpty()};
        // Needs protectFile_ cleared, as done above, and the writer turn that is open at this
        // point. On success it also renews stamp_; on failure the stamp of the original file
        // stays, so the next access does not repeat the repair.
        Save();
    }
    // When entries were both dropped and replaced, the replaced ones decide which text is used.
    LogFailure(lcSettings(), QtWarningMsg, replaced.isEmpty() ? kUnreadable : kUnusable,
               loadProblem_);
}

// Runs the caller's check over the decoded entries and returns one line for each that it objected
// to. Such an entry takes the replacement if the check gives one and is removed otherwise. Without
// a check, the entries pass unchanged.
QStringList JsonSettingsContainer::ApplyCheck(std::map<QString, SettingValue>& values) const {
    QStringList replaced;
    if (!check_) {
        return replaced;
    }
    for (auto it = values.begin(); it != values.end();) {
        const std::optional<SettingRepair> repair = check_(it->first, it->second);
        if (!repair) {
            ++it;
            continue;
        }
        // Noted before the change, because the key is gone once the entry is erased.
        replaced << QStringLiteral("\"%1\": %2").arg(it->first, repair->reason);
        if (repair->replacement) {
            it->second = Normalised(*repair->replacement);
            ++it;
        } else {
            it = values.erase(it);
        }
    }
    return replaced;
}

// Gives the new path, or an empty string on failure. With keepOriginal the file also stays in
// place; without it the name becomes free. Names are unique to the second, so a second file set
// aside within that second gets "-2" and the next "-3".
QString JsonSettingsContainer::MoveAside(bool keepOriginal) const {
    const QString base =
        filePath_ + QStringLiteral(".corrupt-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = base;
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = base + QLatin1Char('-') + QString::number(n);
    }
    // Neither call overwrites an existing target, so a name taken since the check above makes this
    // fail and leaves the other file alone.
    const bool kept =
        keepOriginal ? QFile::copy(filePath_, aside) : QFile::rename(filePath_, aside);
    if (!kept) {
        return {};
    }
    // The file set aside may have had wider permissions than the ones Save gives, and it holds the
    // same settings.
    QFile::setPermissions(aside, kOwnerOnly);
    return aside;
}

// Writes the whole map to a temporary file that replaces the settings file on commit. Both
// callers, SetValue and Load, are inside a writer turn. The outcome is left in saveProblem_, which
// is empty after a success.
void JsonSettingsContainer::Save() const {
    if (protectFile_) {
        saveProblem_ = QStringLiteral("The settings were not saved, so as not to overwrite the "
                                      "unreadable settings file \"%1\".")
                           .arg(filePath_);
        LogFailure(lcSettings(), QtWarningMsg, kNotSaved, saveProblem_);
        return;
    }
    // WriterTurn goes on quietly when the folder cannot be made, so this is where that failure is
    // reported.
    if (!MakeOwnerOnlyFolder(directory_)) {
        saveProblem_ =
            QStringLiteral("The settings folder \"%1\" could not be made.").arg(directory_);
        LogFailure(lcSettings(), QtWarningMsg, kNotSaved, saveProblem_);
        return;
    }

    // Unbuffered, so that each write says how much the disk took: QSaveFile's buffered path lets
    // a short write (a full disk, a file size limit) pass and commits the cut-off file.
    const QByteArray bytes = SettingsFileBytes(values_);
    QSaveFile file(filePath_);
    // The permissions are narrowed before the first byte is written, so the content does not sit
    // in a file that others can read.
    bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.setPermissions(kOwnerOnly);
    qint64 done = 0;
    // Each pass writes what is left: of 100 bytes, a first write may take 60 and the next 40. A
    // result of 0 or -1 ends the loop, and the max keeps -1 out of the count, so done stays at 60.
    while (written && done < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + done, bytes.size() - done);
        written = now > 0;
        done += std::max<qint64>(now, 0);
    }
    // The commit is skipped after a short write, which leaves the old file in place.
    written = written && file.commit();
    if (!written) {
        // A failed open leaves the file closed, and a failed commit comes with done equal to the
        // full size, so both use Qt's own error text instead of the byte count.
        const QString reason =
            done < bytes.size() && file.isOpen()
                ? QStringLiteral("only %1 of %2 bytes could be written; is the disk full?")
                      .arg(done)
                      .arg(bytes.size())
                : file.errorString();
        saveProblem_ = QStringLiteral("The settings could not be saved to \"%1\" (%2). The file "
                                      "keeps the settings saved before; changes made now last "
                                      "until the app closes.")
                           .arg(filePath_, reason);
        LogFailure(lcSettings(), QtWarningMsg, kNotSaved, saveProblem_);
        file.cancelWriting();
        return;
    }
    saveProblem_.clear();
    LogRecovered(lcSettings(), kNotSaved);
    // The commit gave the file a new inode. Without a new stamp the next access would take this
    // write for someone else's and load it again.
    stamp_ = Stamp();
}

} // namespace platform
