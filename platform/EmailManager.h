#pragma once

#include "platform/Launcher.h"

#include <QString>
#include <QUrl>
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

// xdg-email with the parts of the draft as separate arguments: no shell ever sees them, and
// xdg-email encodes them itself. Subject and body always follow their option, so neither can pass
// for an option of its own.
LaunchCommand XdgEmailCommand(const EmailMessage& message);

// A mailto: address whose recipient, subject and body are percent-encoded, so that a blank, "<",
// "&", "?", "#", "%" or a line break in them cannot end a field or add a header or a recipient.
// Line breaks become CRLF.
QUrl MailtoUrl(const EmailMessage& message);

// xdg-email when it is installed (findProgram gives its path, "" when missing), else the mailto:
// address through the launcher.
class DesktopEmailManager final : public EmailManager {
public:
    DesktopEmailManager(std::shared_ptr<Launcher> launcher,
                        std::function<QString(const QString&)> findProgram);
    QCoro::Task<bool> ShowComposeNewEmailAsync(EmailMessage message) override;

private:
    std::shared_ptr<Launcher> launcher_;
    std::function<QString(const QString&)> findProgram_;
};

} // namespace platform
