#pragma once

#include <QString>
#include <chrono>

namespace platform {

// An exclusive flock on a lock file (made, owner-only, when it is not there), taken on
// construction and let go of on destruction, or with the process however it ends. A lock that
// another holder keeps longer than the wait is taken as stuck: the holder goes on without it,
// which Held() tells. The lock belongs to the open file, so two of these in one process on the
// same file wait for each other like two processes.
class FileLock {
public:
    FileLock(const QString& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
