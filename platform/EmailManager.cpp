#include "platform/EmailManager.h"
#include "platform/Logging.h"

#include <QProcess>
#include <algorithm>

namespace platform {

QString Recipient(const EmailMessage& message) {
    if (message.ToName.isEmpty()) {
        return message.To;
    }
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    const bool plain = std::none_of(message.ToName.begin(), message.ToName.end(),
                                    [](QChar c) { return specials.contains(c); });
    QString name = message.ToName;
    if (!plain) {
        name.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        name.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        name = QLatin1Char('"') + name + QLatin1Char('"');
    }
    return name + QStringLiteral(" <") + message.To + QLatin1Char('>');
}

LaunchCommand XdgEmailCommand(const EmailMessage& message) {
    return LaunchCommand{QStringLiteral("xdg-email"),
                         {QStringLiteral("--utf8"), QStringLiteral("--subject"), message.Subject,
                          QStringLiteral("--body"), message.Body, Recipient(message)}};
}

QUrl MailtoUrl(const EmailMessage& message) {
    const auto encode = [](const QString& text) {
        QString crlf = text;
        crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Nothing but unreserved characters is left as it is.
        return QString::fromLatin1(crlf.toUtf8().toPercentEncoding());
    };
    const QString address = QString::fromLatin1(Recipient(message).toUtf8().toPercentEncoding("@"));
    QString text = QStringLiteral("mailto:") + address;
    QStringList fields;
    if (!message.Subject.isEmpty()) {
        fields << QStringLiteral("subject=") + encode(message.Subject);
    }
    if (!message.Body.isEmpty()) {
        fields << QStringLiteral("body=") + encode(message.Body);
    }
    if (!fields.isEmpty()) {
        text += QLatin1Char('?') + fields.join(QLatin1Char('&'));
    }
    return QUrl::fromEncoded(text.toLatin1(), QUrl::StrictMode);
}

DesktopEmailManager::DesktopEmailManager(std::shared_ptr<Launcher> launcher,
                                         std::function<QString(const QString&)> findProgram)
    : launcher_(std::move(launcher)), findProgram_(std::move(findProgram)) {}

QCoro::Task<bool> DesktopEmailManager::ShowComposeNewEmailAsync(EmailMessage message) {
    const QString xdgEmail = findProgram_ ? findProgram_(QStringLiteral("xdg-email")) : QString();
    if (!xdgEmail.isEmpty()) {
        const LaunchCommand command = XdgEmailCommand(message);
        if (QProcess::startDetached(xdgEmail, command.arguments)) {
            co_return true;
        }
        LogFailure(lcDesktop(), QtDebugMsg, "xdg-email could not be started",
                   QStringLiteral("the mail draft goes to a mailto: address instead"));
    }
    if (!launcher_) {
        co_return false;
    }
    QCoro::Task<bool> launch = launcher_->LaunchUriAsync(MailtoUrl(message));
    co_return co_await std::move(launch);
}

} // namespace platform
