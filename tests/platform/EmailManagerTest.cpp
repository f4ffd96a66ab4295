#include "platform/EmailManager.h"
#include "fakes/RecordingLauncher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <vector>

namespace {

using platform::EmailMessage;

// Texts that would change a draft if they reached it unencoded: a field separator, a second
// query, a percent sign, line breaks that could start a header, and letters beyond ASCII.
const QString kHostileSubject = QStringLiteral("Feedback & bug report?cc=evil@example.com");
const QString kHostileBody =
    QStringLiteral("100% broken\nBcc: evil@example.com\r\n&to=evil@example.com #1 Ünïcödé 日本");

EmailMessage Hostile() {
    return EmailMessage{QStringLiteral("support@example.org"), QStringLiteral("Tolvane support"),
                        kHostileSubject, kHostileBody};
}

TEST(RecipientTest, TheNameStandsBesideTheAddressAsOneName) {
    const struct {
        const char* name;
        const char* recipient;
    } cases[] = {
        {"", "support@example.org"},
        {"Tolvane support", "Tolvane support <support@example.org>"},
        // A comma would split it into two recipients, "@" and "<" would make another address.
        {"Support, Tolvane", "\"Support, Tolvane\" <support@example.org>"},
        {"a@b <c>", "\"a@b <c>\" <support@example.org>"},
        {"Say \"hi\" \\o/", "\"Say \\\"hi\\\" \\\\o/\" <support@example.org>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Recipient(EmailMessage{QStringLiteral("support@example.org"),
                                                   QString::fromUtf8(c.name), "", ""}),
                  QString::fromUtf8(c.recipient))
            << c.name;
    }
}

TEST(XdgEmailCommandTest, EveryPartIsOneArgumentOfItsOwn) {
    const platform::LaunchCommand command =
        platform::XdgEmailCommand(Hostile(), QStringLiteral("/usr/lib/thunderbird/thunderbird"));
    EXPECT_EQ(command.program, "xdg-email");
    // The recipient with its name is one argument: xdg-email encodes it itself.
    EXPECT_EQ(command.arguments,
              QStringList({"--utf8", "--subject", kHostileSubject, "--body", kHostileBody,
                           "Tolvane support <support@example.org>"}));
}

// xdg-email hands its recipient to Thunderbird's (and Icedove's) own compose option, which takes
// a name; every other mail program gets it in a mailto: address, which takes a bare address.
TEST(XdgEmailRecipientTest, TheNameGoesOnlyToAProgramThatTakesIt) {
    const struct {
        const char* program;
        const char* name;
        const char* recipient;
    } cases[] = {
        {"/usr/lib/thunderbird/thunderbird", "Tolvane support",
         "Tolvane support <support@example.org>"},
        {"/usr/lib/icedove/icedove", "Tolvane support", "Tolvane support <support@example.org>"},
        {"/usr/bin/evolution", "Tolvane support", "support@example.org"},
        // Thunderbird from Flatpak: xdg-email finds flatpak, and gives it a mailto: address.
        {"/usr/bin/flatpak", "Tolvane support", "support@example.org"},
        // No program, or xdg-email would not ask one on this desktop.
        {"", "Tolvane support", "support@example.org"},
        // A name with an address's characters stays one quoted name.
        {"/usr/lib/thunderbird/thunderbird", "Support, Tolvane",
         "\"Support, Tolvane\" <support@example.org>"},
        // What xdg-email's quoting towards Thunderbird would break.
        {"/usr/lib/thunderbird/thunderbird", "Tolvane's support", "support@example.org"},
        {"/usr/lib/thunderbird/thunderbird", "Say \"hi\"", "support@example.org"},
    };
    for (const auto& c : cases) {
        const EmailMessage message{QStringLiteral("support@example.org"), QString::fromUtf8(c.name),
                                   "", ""};
        EXPECT_EQ(platform::XdgEmailRecipient(message, QString::fromUtf8(c.program)),
                  QString::fromUtf8(c.recipient))
            << c.program << " / " << c.name;
    }
}

// xdg-email asks the default handler's program only where it does not go another way: $MAILER,
// KDE's own setting, Xfce's opener.
TEST(XdgEmailAsksTheMailtoHandlerTest, FollowsTheDesktop) {
    const struct {
        std::vector<std::pair<const char*, const char*>> variables;
        bool asks;
    } cases[] = {
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}}, true},
        {{{"XDG_CURRENT_DESKTOP", "GNOME-Flashback:GNOME"}}, true},
        {{{"XDG_CURRENT_DESKTOP", "X-Cinnamon"}}, true},
        {{{"XDG_CURRENT_DESKTOP", "MATE"}}, true},
        {{}, true},
        {{{"XDG_CURRENT_DESKTOP", "KDE"}}, false},
        {{{"XDG_CURRENT_DESKTOP", "XFCE"}}, false},
        {{{"XDG_CURRENT_DESKTOP", "GNOME"}, {"MAILER", "mutt"}}, false},
        {{{"XDG_CURRENT_DESKTOP", "ubuntu:KDE"}, {"KDE_FULL_SESSION", "true"}}, false},
        {{{"DESKTOP_SESSION", "xfce"}}, false},
        {{{"XDG_CURRENT_DESKTOP", "LXQt"}, {"KDE_FULL_SESSION", "true"}}, true},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        QString said;
        for (const auto& [name, value] : c.variables) {
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
            said += QStringLiteral("%1=%2 ").arg(QLatin1String(name), QLatin1String(value));
        }
        EXPECT_EQ(platform::XdgEmailAsksTheMailtoHandler(environment), c.asks)
            << said.toStdString();
    }
}

// The program a desktop file starts, found as xdg-email finds it.
TEST(DesktopFileProgramTest, IsTheExecLinesProgramWithItsLinksResolved) {
    const QTemporaryDir dir;
    const QString root = dir.path();
    const auto write = [&root](const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(root + path).path());
        QFile file(root + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    write(QStringLiteral("/lib/thunderbird/thunderbird"), "#!/bin/sh\n");
    write(QStringLiteral("/bin/flatpak"), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/lib/thunderbird/thunderbird"),
                            root + QStringLiteral("/bin/thunderbird")));
    write(QStringLiteral("/home/applications/thunderbird.desktop"),
          "[Desktop Entry]\nName=Thunderbird\nExec=thunderbird %u\n"
          "[Desktop Action ComposeMessage]\nExec=elsewhere -compose\n");
    write(QStringLiteral("/share/applications/org.mozilla.Thunderbird.desktop"),
          "[Desktop Entry]\nExec=" + (root + QStringLiteral("/bin/flatpak")).toUtf8() +
              " run org.mozilla.Thunderbird @@u %u @@\n");
    write(QStringLiteral("/share/applications/kde4/kmail.desktop"),
          "[Desktop Entry]\nExec[en]=" +
              (root + QStringLiteral("/lib/thunderbird/thunderbird")).toUtf8() + "\n");
    write(QStringLiteral("/share/applications/gone.desktop"), "[Desktop Entry]\nExec=gone %u\n");
    const QStringList dataDirs = {root + QStringLiteral("/home"), root + QStringLiteral("/share")};
    const auto find = [&root](const QString& program) {
        const QString path = root + QStringLiteral("/bin/") + program;
        return QFileInfo(path).isExecutable() ? path : QString();
    };
    const QString thunderbird =
        QFileInfo(root + QStringLiteral("/lib/thunderbird/thunderbird")).canonicalFilePath();
    const struct {
        const char* desktopFile;
        QString program;
    } cases[] = {
        {"thunderbird.desktop", thunderbird},
        {"org.mozilla.Thunderbird.desktop",
         QFileInfo(root + QStringLiteral("/bin/flatpak")).canonicalFilePath()},
        // "vendor-app.desktop" is also looked for as vendor/app.
        {"kde4-kmail.desktop", thunderbird},
        {"gone.desktop", QString()},
        {"missing.desktop", QString()},
        {"", QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::DesktopFileProgram(QString::fromLatin1(c.desktopFile), dataDirs, find)
                      .toStdString(),
                  c.program.toStdString())
            << c.desktopFile;
    }
}

TEST(MailtoUrlTest, SubjectAndBodyCannotAddFieldsHeadersOrRecipients) {
    const QUrl url = platform::MailtoUrl(Hostile());
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.scheme(), "mailto");
    // A mailto: address holds the bare address, without the name.
    EXPECT_EQ(url.path(), "support@example.org");
    const QByteArray encoded = url.toEncoded();
    EXPECT_TRUE(encoded.startsWith("mailto:support@example.org?")) << encoded.toStdString();
    // Exactly the two fields, joined by the one separator of the app's own.
    EXPECT_EQ(encoded.count('&'), 1);
    EXPECT_EQ(encoded.count('?'), 1);
    EXPECT_FALSE(encoded.contains('\n'));
    EXPECT_FALSE(encoded.contains('#'));
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).first, "subject");
    EXPECT_EQ(items.at(0).second, kHostileSubject);
    EXPECT_EQ(items.at(1).first, "body");
    // Line breaks travel as CRLF, as mail wants them.
    QString crlf = kHostileBody;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(items.at(1).second, crlf);
    // What the launcher hands on is the same encoded text.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toLatin1(), encoded);
}

TEST(MailtoUrlTest, TheAddressIsEncodedAsAnAddressNeeds) {
    const QUrl url = platform::MailtoUrl(
        EmailMessage{QStringLiteral("a+b%c?d@example.org"), QStringLiteral("Name"), "", ""});
    EXPECT_EQ(url.toEncoded(), "mailto:a%2Bb%25c%3Fd@example.org");
    EXPECT_EQ(url.path(), "a+b%c?d@example.org");
}

TEST(MailtoUrlTest, AnEmptySubjectOrBodyIsLeftOut) {
    EXPECT_EQ(platform::MailtoUrl(EmailMessage{"a@example.org", "", "", ""}).toString(),
              "mailto:a@example.org");
    EXPECT_EQ(platform::MailtoUrl(EmailMessage{"a@example.org", "", "", "x y"}).toEncoded(),
              "mailto:a@example.org?body=x%20y");
}

TEST(DesktopEmailManagerTest, WithoutXdgEmailTheEncodedMailtoGoesToTheLauncher) {
    auto launcher = std::make_shared<fakes::RecordingLauncher>();
    platform::DesktopEmailManager mail(
        launcher, [](const QString&) { return QString(); },
        []() -> QCoro::Task<QString> { co_return QStringLiteral("thunderbird.desktop"); });
    const bool shown = QCoro::waitFor(mail.ShowComposeNewEmailAsync(Hostile()));
    EXPECT_TRUE(shown);
    ASSERT_EQ(launcher->launched.size(), 1U);
    EXPECT_EQ(launcher->launched.front(), platform::MailtoUrl(Hostile()).toString());
}

// A program in a temporary folder that runs `script` (sh).
QString WriteProgram(const QTemporaryDir& dir, const QString& name, const QByteArray& script) {
    QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The answer is read off xdg-mime as xdg-email asks it; whatever goes wrong gives "".
TEST(QueryMailtoHandlerTest, AsksXdgMimeAndGivesNothingWhenItFails) {
    const QTemporaryDir dir;
    const struct {
        const char* name;
        const char* script;
        const char* handler;
    } cases[] = {
        {"answers",
         R"([ "$#" = 3 ] && [ "$1 $2 $3" = "query default x-scheme-handler/mailto" ] || exit 2
printf 'thunderbird.desktop\n')",
         "thunderbird.desktop"},
        {"fails", "echo thunderbird.desktop; exit 1", ""},
        // Its answer comes too late.
        {"hangs", "echo thunderbird.desktop; exec sleep 5", ""},
    };
    for (const auto& c : cases) {
        const QString program =
            WriteProgram(dir, QString::fromLatin1(c.name), QByteArray(c.script) + "\n");
        const QString handler =
            QCoro::waitFor(platform::QueryMailtoHandler(program, std::chrono::milliseconds(500)));
        EXPECT_EQ(handler, QString::fromLatin1(c.handler)) << c.name;
    }
}

// What xdg-email is handed, read off a stand-in that writes down its arguments: the name for
// Thunderbird, the bare address when the question for the mail program fails.
TEST(DesktopEmailManagerTest, XdgEmailGetsTheRecipientForTheDesktopsMailProgram) {
    const QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("arguments"));
    const QString xdgEmail = WriteProgram(
        dir, QStringLiteral("xdg-email"),
        QStringLiteral(
            "for a; do printf '%s\\n' \"$a\"; done > \"%1.part\"; mv \"%1.part\" \"%1\"\n")
            .arg(record)
            .toUtf8());
    const auto find = [xdgEmail](const QString& program) {
        return program == QLatin1String("xdg-email") ? xdgEmail : QString();
    };
    const struct {
        const char* what;
        std::function<QCoro::Task<QString>()> handler;
        const char* recipient;
    } cases[] = {
        {"Thunderbird",
         []() -> QCoro::Task<QString> {
             co_return QStringLiteral("/usr/lib/thunderbird/thunderbird");
         },
         "Tolvane support <support@example.org>"},
        {"a failed question",
         []() -> QCoro::Task<QString> {
             throw std::runtime_error("no xdg-mime");
             co_return QString();
         },
         "support@example.org"},
    };
    for (const auto& c : cases) {
        QFile::remove(record);
        platform::DesktopEmailManager mail(nullptr, find, c.handler);
        EXPECT_TRUE(QCoro::waitFor(mail.ShowComposeNewEmailAsync(Hostile()))) << c.what;
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(record) && !deadline.hasExpired()) {
            QThread::msleep(20);
        }
        QFile file(record);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what << ": xdg-email never ran";
        const QStringList arguments = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        ASSERT_GE(arguments.size(), 2) << c.what;
        EXPECT_EQ(arguments.at(arguments.size() - 2), QString::fromUtf8(c.recipient)) << c.what;
    }
}

} // namespace
