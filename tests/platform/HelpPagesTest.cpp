#include "platform/HelpPages.h"

#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using platform::HelpPageAddress;
using platform::ResolveDataDirectory;

// The installed pages win over the checkout's; with neither, the installed place is named.
TEST(HelpPagesTest, PagesAreReadFromTheInstallTreeBeforeTheCheckout) {
    const QString installed = QStringLiteral("/opt/t/share/tolvane/help");
    const QString checkout = QStringLiteral("/src/tolvane/docs/help");
    const struct {
        const char* name;
        QSet<QString> withPages;
        QString binaryDir;
        QString expected;
    } cases[] = {
        {"Installed", {installed, checkout}, QStringLiteral("/opt/t/bin"), installed},
        {"FromTheBuildTree", {checkout}, QStringLiteral("/src/tolvane/build"), checkout},
        {"NeitherNamesTheInstalledPlace", {}, QStringLiteral("/opt/t/bin"), installed},
        {"UnknownBinaryFallsBackToTheCheckout", {checkout}, QString(), checkout},
        {"UnknownBinaryAndNoPages", {}, QString(), checkout},
    };
    for (const auto& c : cases) {
        const QString folder =
            ResolveDataDirectory(c.binaryDir, QStringLiteral("../share/tolvane/help"), checkout,
                                 [&](const QString& dir) { return c.withPages.contains(dir); });
        EXPECT_EQ(folder, c.expected) << c.name;
    }
}

TEST(HelpPagesTest, AddressesAreWebPagesOnlyWhenAHostIsConfigured) {
    const QString dir = QStringLiteral("/usr/share/tolvane/help");
    const struct {
        QString host;
        QString path;
        QString directory;
        QString expected;
    } cases[] = {
        {"https://help.example.net", "/tolhelp/connect", dir,
         "https://help.example.net/tolhelp/connect"},
        {"https://help.example.net//", "/Tolvane/faq", dir, "https://help.example.net/Tolvane/faq"},
        // A page of its own (the product page, the video channel) is taken as it is given.
        {"https://example.net/app/", "", dir, "https://example.net/app/"},
        {"", "/tolhelp/connect", dir, "file:///usr/share/tolvane/help/connect.html"},
        // A folder with a space or a non-ASCII letter still gives an address that opens.
        {"", "/tolhelp/connect", "/home/Zoë M/tolvane/help",
         "file:///home/Zo%C3%AB%20M/tolvane/help/connect.html"},
    };
    for (const auto& c : cases) {
        const QString address =
            HelpPageAddress(c.host, c.path, c.directory, QStringLiteral("connect.html"));
        EXPECT_EQ(address, c.expected);
        EXPECT_TRUE(QUrl(address, QUrl::StrictMode).isValid()) << address.toStdString();
    }
}

} // namespace
