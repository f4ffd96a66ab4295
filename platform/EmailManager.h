#pragma once

#include "platform/Launcher.h"

#include <QString>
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
// carries a bare address only, and hands that to the desktop's opener; but when the desktop's
// mail program (mailtoHandler: the desktop file of the default mailto: handler, "" when unknown)
// is Thunderbird or Icedove, xdg-email passes the recipient to that program's compose option,
// which takes a name beside the address. So: Recipient() for those, the bare address for every
// other handler, for an unknown one, and for a name that xdg-email's way to them cannot carry
// (a single quote, or a double quote or backslash, which Recipient escapes with a backslash).
QString XdgEmailRecipient(const EmailMessage& message, const QString& mailtoHandler);

// xdg-email with the parts of the draft as separate arguments: no shell ever sees them, and
// xdg-email encodes them itself. Subject and body always follow their option, so neither can pass
// for an option of its own. The recipient is XdgEmailRecipient's.
LaunchCommand XdgEmailCommand(const EmailMessage& message, const QString& mailtoHandler);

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

// xdg-email when it is installed (findProgram gives its path, "" when missing), with the
// recipient for the mail program that mailtoHandler names (a failure counts as unknown), else
// the mailto: address through the launcher.
class DesktopEmailManager final : public EmailManager {
public:
    DesktopEmailManager(std::shared_ptr<Launcher> launcher,
                        std::function<QString(const QString&)> findProgram,
                        std::function<QCoro::Task<QString>()> mailtoHandler);
    QCoro::Task<bool> ShowComposeNewEmailAsync(EmailMessage message) override;

private:
    std::shared_ptr<Launcher> launcher_;
    std::function<QString(const QString&)> findProgram_;
    std::function<QCoro::Task<QString>()> mailtoHandler_;
};

} // namespace platform
