/*
 * Keeps background-task registrations as a JSON array in one file of the given folder. Register
 * and Unregister both read the whole list through AllTasks, change it in memory and hand it to
 * Store, which writes it back and then raises Changed. Encode and Decode are the two halves of the
 * file format, so a key or range altered in one has to be altered in the other. No list is held
 * between calls; the file is the only state.
 */
#include "platform/BackgroundTasks.h"

#include "platform/Logging.h"
#include "platform/OwnerOnlyFiles.h"
#include "platform/PlatformError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

namespace {

// These texts go to both LogFailure and LogRecovered, so a recovery names the same condition as
// the failure before it. Keep each pair on one constant.
constexpr const char* kUnreadableFile = "the background-task registrations are unreadable";
constexpr const char* kDroppedEntries = "background-task registrations were left out";

// The trigger's kind is not stored by itself: the presence of "time" or "system" tells it. A time
// trigger of 15 minutes becomes {"time": 15, "oneShot": false}, and Decode turns that key back
// into Kind::Time.
QJsonObject Encode(const BackgroundTaskRegistration& task) {
    QJsonObject trigger;
    if (task.Trigger.kind == BackgroundTrigger::Kind::Time) {
        trigger.insert(QStringLiteral("time"),
                       static_cast<qint64>(task.Trigger.freshnessTimeInMinutes));
    } else {
        trigger.insert(QStringLiteral("system"), static_cast<int>(task.Trigger.systemTriggerType));
    }
    trigger.insert(QStringLiteral("oneShot"), task.Trigger.oneShot);
    QJsonObject object;
    object.insert(QStringLiteral("name"), task.Name);
    object.insert(QStringLiteral("trigger"), trigger);
    // An absent condition leaves the key out altogether, which Decode reads back as no condition.
    if (task.Condition) {
        object.insert(QStringLiteral("condition"), static_cast<int>(*task.Condition));
    }
    object.insert(QStringLiteral("cancelOnConditionLoss"), task.CancelOnConditionLoss);
    object.insert(QStringLiteral("isNetworkRequested"), task.IsNetworkRequested);
    return object;
}

// A hand-edited entry that makes no sense is left out rather than guessed at.
std::optional<BackgroundTaskRegistration> Decode(const QJsonValue& value) {
    // A value that is not an object turns into an empty one here, so an entry such as 5 has no
    // name and is refused below.
    const QJsonObject object = value.toObject();
    const QJsonObject trigger = object.value(QStringLiteral("trigger")).toObject();
    const QString name = object.value(QStringLiteral("name")).toString();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    BackgroundTaskRegistration task;
    task.Name = name;
    if (trigger.contains(QStringLiteral("time"))) {
        // The default of -1 sends a missing or non-integer number into the range check. The range
        // is one minute to one day: 1 and 1440 pass, 0 and 1441 are refused. The check comes
        // before the cast, as a negative number would wrap to a huge unsigned one.
        const qint64 minutes = trigger.value(QStringLiteral("time")).toInteger(-1);
        if (minutes < 1 || minutes > qint64{24} * 60) {
            return std::nullopt;
        }
        task.Trigger = BackgroundTrigger::Time(static_cast<std::uint32_t>(minutes));
    } else {
        const int type = trigger.value(QStringLiteral("system")).toInt(-1);
        // Accepts 1 to 4. Invalid (0) and numbers past the last enumerator are refused before the
        // cast; a new trigger type added after NetworkStateChange needs this upper bound moved.
        if (type < 1 || type > static_cast<int>(SystemTriggerType::NetworkStateChange)) {
            return std::nullopt;
        }
        task.Trigger = BackgroundTrigger::System(static_cast<SystemTriggerType>(type));
    }
    // Set after the trigger is built, because both factories return one with oneShot false.
    task.Trigger.oneShot = trigger.value(QStringLiteral("oneShot")).toBool(false);
    // A condition that is present but unknown rejects the whole entry: dropping just the condition
    // would let the task run more often than it was registered for.
    if (object.contains(QStringLiteral("condition"))) {
        const int condition = object.value(QStringLiteral("condition")).toInt(-1);
        if (condition != static_cast<int>(SystemConditionType::UserPresent)) {
            return std::nullopt;
        }
        task.Condition = SystemConditionType::UserPresent;
    }
    task.CancelOnConditionLoss = object.value(QStringLiteral("cancelOnConditionLoss")).toBool();
    task.IsNetworkRequested = object.value(QStringLiteral("isNetworkRequested")).toBool();
    return task;
}

} // namespace

FileBackgroundTaskRegistry::FileBackgroundTaskRegistry(QString directory)
    : directory_(std::move(directory)) {}

QString FileBackgroundTaskRegistry::FilePath() const {
    return QDir(directory_).filePath(QLatin1String(kFileName));
}

QCoro::Task<BackgroundAccessStatus> FileBackgroundTaskRegistry::RequestAccessAsync() {
    // Nobody on this desktop grants or refuses background work: it is allowed as long as the
    // registrations can be kept.
    const QFileInfo folder(directory_);
    // An existing path must be a writable folder; a missing one is created, so asking for access
    // can have the side effect of making the folder.
    const bool usable =
        folder.exists() ? folder.isDir() && folder.isWritable() : QDir().mkpath(directory_);
    co_return usable ? BackgroundAccessStatus::AlwaysAllowed : BackgroundAccessStatus::Unspecified;
}

std::vector<BackgroundTaskRegistration> FileBackgroundTaskRegistry::AllTasks() const {
    QFile file(FilePath());
    // A missing file is the normal state before the first registration: it yields an empty list
    // and clears both conditions. A file that exists but cannot be opened throws instead, which
    // stops Register and Unregister before they could overwrite it with a shorter list.
    if (!file.exists()) {
        LogRecovered(lcTile(), kUnreadableFile);
        LogRecovered(lcTile(), kDroppedEntries);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw PlatformError(QStringLiteral("The background tasks in \"%1\" cannot be read: %2")
                                .arg(FilePath(), file.errorString())
                                .toStdString());
    }
    std::vector<BackgroundTaskRegistration> tasks;
    // A broken file holds no registration the app can rely on; the next change replaces it.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        LogFailure(lcTile(), QtWarningMsg, kUnreadableFile,
                   QStringLiteral("%1 is not a list of registrations (%2); it counts as empty "
                                  "until the tile's tasks are registered again")
                       .arg(FilePath(), error.error != QJsonParseError::NoError
                                            ? error.errorString()
                                            : QStringLiteral("another JSON value")));
        return tasks;
    }
    // The file as a whole parsed, whatever becomes of its single entries, which are reported under
    // their own condition.
    LogRecovered(lcTile(), kUnreadableFile);
    const QJsonArray entries = document.array();
    qsizetype dropped = 0;
    for (const auto& entry : entries) {
        if (auto task = Decode(entry)) {
            tasks.push_back(std::move(*task));
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        LogFailure(lcTile(), QtWarningMsg, kDroppedEntries,
                   QStringLiteral("%1 of the %2 entries in %3 make no sense and are left out")
                       .arg(dropped)
                       .arg(entries.size())
                       .arg(FilePath()));
    } else {
        LogRecovered(lcTile(), kDroppedEntries);
    }
    return tasks;
}

void FileBackgroundTaskRegistry::Unregister(const QString& name, bool /*cancelTask*/) {
    // A running activation of this process sees the change through Changed; a headless run
    // that is already under way finishes its one refresh, which the tile's gates keep harmless.
    std::vector<BackgroundTaskRegistration> tasks = AllTasks();
    const auto removed = std::erase_if(
        tasks, [&name](const BackgroundTaskRegistration& task) { return task.Name == name; });
    // Without a match nothing is written and Changed is not raised. With one, the file is
    // rewritten from the decoded entries, so entries that Decode refused disappear from it too.
    if (removed > 0) {
        Store(tasks);
    }
}

// Appends without looking for the name, so registering "A" twice stores two entries; a caller that
// wants one calls Unregister first.
void FileBackgroundTaskRegistry::Register(const BackgroundTaskRegistration& registration) {
    std::vector<BackgroundTaskRegistration> tasks = AllTasks();
    tasks.push_back(registration);
    Store(tasks);
}

void FileBackgroundTaskRegistry::Store(const std::vector<BackgroundTaskRegistration>& tasks) {
    QJsonArray entries;
    for (const BackgroundTaskRegistration& task : tasks) {
        entries.push_back(Encode(task));
    }
    // The write comes before the notice, so a subscriber that calls AllTasks reads the new list.
    // If the write throws, Changed is not raised.
    WriteOwnerOnlyFile(FilePath(), QJsonDocument(entries).toJson(QJsonDocument::Indented));
    Changed.Raise();
}

} // namespace platform
