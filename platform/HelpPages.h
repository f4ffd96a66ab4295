#pragma once

#include <QString>
#include <functional>

// Where the app's help pages are: the HTML pages it ships, or a web host a packager chose.
namespace platform {

// The folder the pages are read from: the installed pages beside the binary
// (binaryDir/fromBinary) when they are there, else the checkout's (a binary run from the build
// tree), else the installed place all the same, so an address still says where they belong.
// hasPages tells whether a folder holds the pages.
QString ResolveHelpDirectory(const QString& binaryDir, const QString& fromBinary,
                             const QString& checkoutDir,
                             const std::function<bool(const QString&)>& hasPages);

// ResolveHelpDirectory for the running binary and this build's folders.
QString HelpDirectory();

// One page's address: on the web host when one is configured (host and path joined with one
// slash), else the page's file in the folder as a file:// address.
QString HelpPageAddress(const QString& webHost, const QString& webPath, const QString& directory,
                        const QString& fileName);

} // namespace platform
