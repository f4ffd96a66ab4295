#pragma once

#include "platform/Launcher.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

// Mail drafts in the user's mail program. Nothing is ever sent by the app: the draft opens in a
// compose window and the user decides.
namespace platform {

struct EmailMessage {
    // The recipient: a bare address (name@host) and the name shown beside it ("" for none). Only
    // the app's own constants go here.
    QString To;
    QString ToName;
    QString Subject;
    QString Body;
};

// The recipient as a mail program shows it: "Name <name@host>", the bare address without a name.
// A name holding a character that means something in an address (a comma, a quote, "<", "@" and
// the like) is written as a quoted string, so it stays one name.
QString Recipient(const EmailMessage& message);

class EmailManager {
public:
    virtual ~EmailManager() = default;
    // Completes once the draft was handed to the mail program; true on success.
    virtual QCoro::Task<bool> ShowComposeNewEmailAsync(EmailMessage message) = 0;
};

// The recipient as xdg-email is to get it. xdg-email writes it into a mailto: address, which
// carries a bare address only, and hands that to the desktop's opener; but where it hands the
// draft to Thunderbird's (or Icedove's) own compose option instead, which takes a name beside the
// address, the name may go with it. mailProgram is the program xdg-email would find for the
// desktop's default mail program (MailProgramForXdgEmail), "" when it would not ask one. So:
// Recipient() for those, the bare address for every other program, for an unknown one, and for a
// name that xdg-email's way to them cannot carry (a single quote, or a double quote or backslash,
// which Recipient escapes with a backslash).
QString XdgEmailRecipient(const EmailMessage& message, const QString& mailProgram);

// xdg-email with the parts of the draft as separate arguments: no shell ever sees them, and
// xdg-email encodes them itself. Subject and body always follow their option, so neither can pass
// for an option of its own. The recipient is XdgEmailRecipient's.
LaunchCommand XdgEmailCommand(const EmailMessage& message, const QString& mailProgram);

// A mailto: address to the bare address, with subject and body, all three percent-encoded, so
// that a blank, "<", "&", "?", "#", "%" or a line break in them cannot end a field or add a
// header or a recipient. Line breaks become CRLF.
QUrl MailtoUrl(const EmailMessage& message);

inline constexpr std::chrono::milliseconds kMailtoHandlerTimeout{2000};

// The desktop file of the desktop's default mailto: handler, as xdg-email asks for it:
// `xdg-mime query default x-scheme-handler/mailto` (xdgMime: the program's path), run with an
// argument vector and given at most `bound` to answer. "" when it is missing, fails, says
// nothing or takes longer.
QCoro::Task<QString> QueryMailtoHandler(QString xdgMime,
                                        std::chrono::milliseconds bound = kMailtoHandlerTimeout);

// Whether xdg-email, on the desktop this environment describes, asks the default mailto: handler's
// program at all: it does not where $MAILER names mail programs, nor on KDE (which has its own
// setting) and Xfce (whose opener takes the mailto: address).
bool XdgEmailAsksTheMailtoHandler(const QProcessEnvironment& environment);

// The program that the desktop file `desktopFile` starts, found as xdg-email finds it: the file
// in the applications folders of dataDirs (in order; "vendor-app.desktop" also as vendor/app),
// the first word of its first Exec line, looked up by findProgram when it is not a path, with
// every link resolved. "" when any of it is missing.
QString DesktopFileProgram(const QString& desktopFile, const QStringList& dataDirs,
                           const std::function<QString(const QString&)>& findProgram);

// The mail program xdg-email would hand the draft to itself on this desktop, "" when none.
QCoro::Task<QString> MailProgramForXdgEmail(std::function<QString(const QString&)> findProgram);

// xdg-email when it is installed (findProgram gives its path, "" when missing), with the
// recipient for the mail program that mailProgram finds (a failure counts as none), else the
// mailto: address through the launcher.
class DesktopEmailManager final : public EmailManager {
public:
    DesktopEmailManager(std::shared_ptr<Launcher> launcher,
                        std::function<QString(const QString&)> findProgram,
                        std::function<QCoro::Task<QString>()> mailProgram);
    QCoro::Task<bool> ShowComposeNewEmailAsync(EmailMessage message) override;

private:
    std::shared_ptr<Launcher> launcher_;
    std::function<QString(const QString&)> findProgram_;
    std::function<QCoro::Task<QString>()> mailProgram_;
};

} // namespace platform
