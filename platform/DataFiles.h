#pragma once

#include <QString>
#include <functional>

// Where the files the app ships beside its binary are (help pages, tile images): under the
// install prefix the binary lies in, or in the checkout and build tree for a binary run from
// there.
namespace platform {

// The folder the files are read from: the installed folder beside the binary
// (binaryDir/fromBinary) when it holds them, else the checkout's (a binary run from the build
// tree), else the installed place all the same, so an address still says where they belong.
// hasFiles tells whether a folder holds the files.
QString ResolveDataDirectory(const QString& binaryDir, const QString& fromBinary,
                             const QString& checkoutDir,
                             const std::function<bool(const QString&)>& hasFiles);

// The folder of the running binary, "" when it cannot be read. Safe before the application
// object exists.
QString RunningBinaryDirectory();

// A file's file:// address, encoded so that a folder with a space or a non-ASCII letter still
// gives an address that opens.
QString LocalFileAddress(const QString& directory, const QString& fileName);

} // namespace platform
