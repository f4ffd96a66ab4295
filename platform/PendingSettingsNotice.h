#pragma once

#include "platform/JsonSettingsContainer.h"

#include <QString>
#include <cstddef>
#include <vector>

namespace platform {

// Settings files that a run without a window set aside, kept until a window has told the user
// of them. One small file in the app's state folder, readable by the user alone and replaced
// whole; the runs and the window take turns on a lock beside it, so that none drops what another
// has just kept. A file that cannot be understood (broken, or not the app's) is dropped and said
// once in the log.
class PendingSettingsNotice {
public:
    static constexpr const char* kFileName = "settings-set-aside.json";
    // Beyond this many the oldest go: each names a file that is still there to be found.
    static constexpr std::size_t kMostKept = 32;

    explicit PendingSettingsNotice(QString directory);

    // Keeps one more; a path already kept is kept once.
    void Add(const JsonSettingsContainer::MovedAside& moved) const;
    // Every one kept, oldest first.
    std::vector<JsonSettingsContainer::MovedAside> All() const;
    // Forgets these, found by their paths; any kept since stay.
    void Forget(const std::vector<JsonSettingsContainer::MovedAside>& told) const;

private:
    std::vector<JsonSettingsContainer::MovedAside> Read() const;
    void Write(const std::vector<JsonSettingsContainer::MovedAside>& kept) const;

    QString directory_;
    QString filePath_;
};

} // namespace platform
