#pragma once

#include "platform/DataFiles.h"

#include <QString>

// Where the app's help pages are: the HTML pages it ships, or a web host a packager chose.
namespace platform {

// The folder of the help pages (ResolveDataDirectory) for the running binary and this build's
// folders.
QString HelpDirectory();

// One page's address: on the web host when one is configured (host and path joined with one
// slash), else the page's file in the folder as a file:// address.
QString HelpPageAddress(const QString& webHost, const QString& webPath, const QString& directory,
                        const QString& fileName);

} // namespace platform
