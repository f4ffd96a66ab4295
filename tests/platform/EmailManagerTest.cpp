#include "platform/EmailManager.h"
#include "fakes/RecordingLauncher.h"

#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotask.h>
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
    const platform::LaunchCommand command = platform::XdgEmailCommand(Hostile());
    EXPECT_EQ(command.program, "xdg-email");
    // The recipient with its name is one argument: xdg-email encodes it into its mailto: itself.
    EXPECT_EQ(command.arguments,
              QStringList({"--utf8", "--subject", kHostileSubject, "--body", kHostileBody,
                           "Tolvane support <support@example.org>"}));
}

TEST(MailtoUrlTest, SubjectAndBodyCannotAddFieldsHeadersOrRecipients) {
    const QUrl url = platform::MailtoUrl(Hostile());
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "Tolvane support <support@example.org>");
    const QByteArray encoded = url.toEncoded();
    // The recipient's blank and angle brackets travel encoded; its "@" stays as it is.
    EXPECT_TRUE(encoded.startsWith("mailto:Tolvane%20support%20%3Csupport@example.org%3E?"))
        << encoded.toStdString();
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

TEST(MailtoUrlTest, AnEmptySubjectOrBodyIsLeftOut) {
    EXPECT_EQ(platform::MailtoUrl(EmailMessage{"a@example.org", "", "", ""}).toString(),
              "mailto:a@example.org");
    EXPECT_EQ(platform::MailtoUrl(EmailMessage{"a@example.org", "", "", "x y"}).toEncoded(),
              "mailto:a@example.org?body=x%20y");
}

TEST(DesktopEmailManagerTest, WithoutXdgEmailTheEncodedMailtoGoesToTheLauncher) {
    auto launcher = std::make_shared<fakes::RecordingLauncher>();
    platform::DesktopEmailManager mail(launcher, [](const QString&) { return QString(); });
    const bool shown = QCoro::waitFor(mail.ShowComposeNewEmailAsync(Hostile()));
    EXPECT_TRUE(shown);
    ASSERT_EQ(launcher->launched.size(), 1U);
    EXPECT_EQ(launcher->launched.front(), platform::MailtoUrl(Hostile()).toString());
}

} // namespace
