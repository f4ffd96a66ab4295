#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The app's own files (settings, tile, task registrations, notices) are the user's alone.
namespace platform {

inline constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyDirectory =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder, owner-only, when it is not there yet; false when it cannot be made.
bool MakeOwnerOnlyFolder(const QString& folder);
// Writes a whole file atomically with owner-only permissions, making its folder (owner-only)
// when needed. Throws PlatformError with a message naming the file on failure.
void WriteOwnerOnlyFile(const QString& path, const QByteArray& contents);

} // namespace platform
