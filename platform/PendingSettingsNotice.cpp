/*
 * Keeps a list of set-aside files as a JSON array on disk, with nothing of it held in memory
 * between calls. Add and Forget each take the lock, Read the list, change it and Write it back,
 * while All stops after reading. Read and Write take no lock themselves and count on the caller
 * holding it. A list that does not decode is dropped as a whole, and a failed write is logged
 * instead of thrown.
 */
#include "platform/PendingSettingsNotice.h"

#include "platform/FileLock.h"
#include "platform/Logging.h"
#include "platform/OwnerOnlyFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>
#include <optional>

namespace platform {

namespace {

// Far more than kMostKept paths take; a larger file is not ours.
constexpr qint64 kMaxFileBytes = qint64{64} * 1024;
// A turn here is one small read and write.
constexpr std::chrono::milliseconds kLockWait{2000};
// Each text goes to LogFailure when the step fails and to LogRecovered when it works again, so
// both calls must share the one constant.
constexpr const char* kUnreadable = "the notice of set-aside settings files could not be read";
constexpr const char* kNotKept = "the notice of set-aside settings files could not be kept";

// These words are the file's format. If one changes, Decode refuses the entries already on disk
// and Read drops their file.
const QString kPathField = QStringLiteral("path");
const QString kKindField = QStringLiteral("kind");
const QString kWholeFile = QStringLiteral("file");
const QString kEntries = QStringLiteral("entries");
const QString kValues = QStringLiteral("values");

// Folds the two flags into one word. valuesReplaced counts only together with entriesOnly: false
// and true is written as "file" and comes back from Decode as false and false.
QString KindOf(const JsonSettingsContainer::MovedAside& moved) {
    if (!moved.entriesOnly) {
        return kWholeFile;
    }
    return moved.valuesReplaced ? kValues : kEntries;
}

// The reverse of KindOf. A field that is missing or not a string reads as empty, so it is refused
// in the same way as an empty path or an unknown kind.
std::optional<JsonSettingsContainer::MovedAside> Decode(const QJsonValue& json) {
    if (!json.isObject()) {
        return std::nullopt;
    }
    const QJsonObject entry = json.toObject();
    const QString path = entry.value(kPathField).toString();
    const QString kind = entry.value(kKindField).toString();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (kind == kWholeFile) {
        return JsonSettingsContainer::MovedAside{path, false, false};
    }
    if (kind == kEntries || kind == kValues) {
        // "values" gives the flags true and true, "entries" true and false.
        return JsonSettingsContainer::MovedAside{path, true, kind == kValues};
    }
    return std::nullopt;
}

// There, or at least a link by its name.
bool Present(const QString& path) {
    // exists() follows a link and is false when its target is gone; isSymLink() still finds such a
    // link, so that Read can drop it.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Add appends, so the oldest stand at the front. With 33 kept and a limit of 32, end - 32 is begin
// + 1 and one entry goes. The size check matters: for a shorter list that position would lie
// before begin.
void KeepNewest(std::vector<JsonSettingsContainer::MovedAside>& kept) {
    if (kept.size() > PendingSettingsNotice::kMostKept) {
        kept.erase(kept.begin(),
                   kept.end() - static_cast<std::ptrdiff_t>(PendingSettingsNotice::kMostKept));
    }
}

} // namespace

PendingSettingsNotice::PendingSettingsNotice(QString directory)
    : directory_(std::move(directory)),
      filePath_(directory_ + QLatin1Char('/') + QLatin1String(kFileName)) {}

void PendingSettingsNotice::Add(const JsonSettingsContainer::MovedAside& moved) const {
    // Decode refuses an entry without a path, and one refused entry makes Read drop the whole
    // list.
    if (moved.path.isEmpty()) {
        return;
    }
    // The lock file lies in the folder too.
    if (!MakeOwnerOnlyFolder(directory_)) {
        LogFailure(lcSettings(), QtWarningMsg, kNotKept,
                   QStringLiteral("The folder \"%1\" could not be made.").arg(directory_));
        return;
    }
    // Held until the method returns, so that the read and the write below are a single turn.
    const FileLock turn(filePath_ + QStringLiteral(".lock"), kLockWait);
    std::vector<JsonSettingsContainer::MovedAside> kept = Read();
    // Compared by path alone: a path added again with another kind leaves the first entry as it
    // was, in its old place.
    if (std::none_of(kept.begin(), kept.end(),
                     [&moved](const auto& one) { return one.path == moved.path; })) {
        kept.push_back(moved);
    }
    KeepNewest(kept);
    Write(kept);
}

std::vector<JsonSettingsContainer::MovedAside> PendingSettingsNotice::All() const {
    // Without a file there is nothing to tell, so no lock is taken.
    if (!Present(filePath_)) {
        return {};
    }
    const FileLock turn(filePath_ + QStringLiteral(".lock"), kLockWait);
    return Read();
}

void PendingSettingsNotice::Forget(
    const std::vector<JsonSettingsContainer::MovedAside>& told) const {
    if (!Present(filePath_)) {
        return;
    }
    const FileLock turn(filePath_ + QStringLiteral(".lock"), kLockWait);
    std::vector<JsonSettingsContainer::MovedAside> kept = Read();
    // Works on the list just read from disk, not on what All returned earlier, so an entry added
    // in between survives unless its path was told.
    std::erase_if(kept, [&told](const auto& one) {
        return std::any_of(told.begin(), told.end(),
                           [&one](const auto& gone) { return gone.path == one.path; });
    });
    Write(kept);
}

std::vector<JsonSettingsContainer::MovedAside> PendingSettingsNotice::Read() const {
    // Looked at again under the lock, since another run may have removed the file while this one
    // waited.
    if (!Present(filePath_)) {
        return {};
    }
    const QFileInfo info(filePath_);
    QString problem;
    std::vector<JsonSettingsContainer::MovedAside> kept;
    QFile file(filePath_);
    // Not opened unless it is a plain file of its own: a pipe would never end, a link could
    // lead anywhere.
    if (info.isSymLink() || !info.isFile()) {
        problem = QStringLiteral("it is not a plain file");
    } else if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (file.size() > kMaxFileBytes) {
        problem = QStringLiteral("it is larger than %1 bytes").arg(kMaxFileBytes);
    } else {
        QJsonParseError error{};
        // The cap holds for the read too, in case the file has grown since its size was checked.
        const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxFileBytes), &error);
        if (error.error != QJsonParseError::NoError || !document.isArray()) {
            problem = QStringLiteral("it is not a JSON list");
        }
        // After a failed parse this array is empty, so the loop is skipped and the problem stands.
        const QJsonArray entries = document.array();
        for (const auto& entry : entries) {
            const std::optional<JsonSettingsContainer::MovedAside> moved = Decode(entry);
            if (!moved) {
                problem = QStringLiteral("it holds an entry that names no set-aside file");
                break;
            }
            kept.push_back(*moved);
        }
    }
    file.close();
    if (problem.isEmpty()) {
        LogRecovered(lcSettings(), kUnreadable);
        // A file may hold more entries than Add would leave in it, so the limit is applied here as
        // well.
        KeepNewest(kept);
        return kept;
    }
    // Nothing of it is trusted: the set-aside files themselves are still where they were put.
    LogFailure(lcSettings(), QtWarningMsg, kUnreadable,
               QStringLiteral("\"%1\": %2; it is dropped.").arg(filePath_, problem));
    // For a link this removes the link itself, not what it leads to.
    QFile::remove(filePath_);
    return {};
}

void PendingSettingsNotice::Write(
    const std::vector<JsonSettingsContainer::MovedAside>& kept) const {
    // A failed write ends here, so Add and Forget return normally and the previous file stays in
    // place.
    try {
        // An empty list is stored as no file at all, which lets All and Forget return early.
        if (kept.empty()) {
            QFile::remove(filePath_);
            return;
        }
        QJsonArray entries;
        for (const JsonSettingsContainer::MovedAside& moved : kept) {
            entries.append(QJsonObject{{kPathField, moved.path}, {kKindField, KindOf(moved)}});
        }
        WriteOwnerOnlyFile(filePath_, QJsonDocument(entries).toJson(QJsonDocument::Indented));
        LogRecovered(lcSettings(), kNotKept);
    } catch (const std::exception&) {
        LogFailure(lcSettings(), QtWarningMsg, kNotKept, CurrentFailure());
    }
}

} // namespace platform
