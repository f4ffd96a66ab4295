/*
 * Opens a mail draft in the user's mail program, through xdg-email if it is found and starts,
 * otherwise through a mailto: address given to the launcher. Before xdg-email is run, the mail
 * program behind it is looked up: xdg-mime names a desktop file, and the Exec line of that file
 * gives the program's path. That path decides only whether the recipient's name may go along with
 * the address. A lookup that fails yields an empty path, and the draft then carries the bare
 * address.
 */
#include "platform/EmailManager.h"
#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <qcoro/qcoroprocess.h>

namespace platform {

QString Recipient(const EmailMessage& message) {
    if (message.ToName.isEmpty()) {
        return message.To;
    }
    // Characters with a meaning of their own in a mail address. A name holding one is put in
    // double quotes: Help, Desk becomes "Help, Desk", since the bare comma would separate two
    // recipients.
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    const bool plain = std::none_of(message.ToName.begin(), message.ToName.end(),
                                    [](QChar c) { return specials.contains(c); });
    QString name = message.ToName;
    if (!plain) {
        // Backslashes are doubled first; the other way round, the backslash added before each
        // double quote would be doubled as well.
        name.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        name.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        name = QLatin1Char('"') + name + QLatin1Char('"');
    }
    return name + QStringLiteral(" <") + message.To + QLatin1Char('>');
}

QString XdgEmailRecipient(const EmailMessage& message, const QString& mailProgram) {
    // The words xdg-email looks for in the program's path, as it looks for them.
    const bool takesName = mailProgram.contains(QLatin1String("thunderbird")) ||
                           mailProgram.contains(QLatin1String("icedove"));
    // On its way there xdg-email puts the recipient between single quotes and reads backslashes
    // as escapes.
    const QString named = Recipient(message);
    // The finished text is tested, not the raw name: a double quote in the name has gained a
    // backslash in Recipient, so that name is left out too.
    const bool carried = !named.contains(QLatin1Char('\'')) && !named.contains(QLatin1Char('\\'));
    return takesName && carried ? named : message.To;
}

LaunchCommand XdgEmailCommand(const EmailMessage& message, const QString& mailProgram) {
    return LaunchCommand{QStringLiteral("xdg-email"),
                         {QStringLiteral("--utf8"), QStringLiteral("--subject"), message.Subject,
                          QStringLiteral("--body"), message.Body,
                          XdgEmailRecipient(message, mailProgram)}};
}

QUrl MailtoUrl(const EmailMessage& message) {
    const auto encode = [](const QString& text) {
        QString crlf = text;
        // Line breaks are first brought to a single form, then widened. Without this step an
        // existing CR LF would end up as CR CR LF.
        crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Nothing but unreserved characters is left as it is.
        return QString::fromLatin1(crlf.toUtf8().toPercentEncoding());
    };
    // A mailto: address takes no name beside the address.
    const QString address = QString::fromLatin1(message.To.toUtf8().toPercentEncoding("@"));
    QString text = QStringLiteral("mailto:") + address;
    QStringList fields;
    // Empty fields are left out, and the question mark appears only when a field remains. An
    // ampersand inside a text is already encoded as %26, so the ones joined in below only separate
    // fields.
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

namespace {
constexpr const char* kNoHandler = "the desktop's mail program could not be asked";
} // namespace

QCoro::Task<QString> QueryMailtoHandler(QString xdgMime, std::chrono::milliseconds bound) {
    if (xdgMime.isEmpty()) {
        LogFailure(lcDesktop(), QtDebugMsg, kNoHandler, QStringLiteral("xdg-mime is missing"));
        co_return QString();
    }
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    // The bound applies to the start and to the answer separately, and the wait for the start
    // blocks the calling thread.
    process.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                            QStringLiteral("x-scheme-handler/mailto")});
    // Whether it runs is known at once (a program that cannot be run fails here, not at the
    // bound); only its answer is waited for.
    if (!process.waitForStarted(static_cast<int>(bound.count()))) {
        LogFailure(lcDesktop(), QtDebugMsg, kNoHandler, process.errorString());
        co_return QString();
    }
    // The wrapper lives as long as the wait that uses it.
    auto awaitable = qCoro(process);
    QCoro::Task<bool> running = awaitable.waitForFinished(bound);
    co_await std::move(running);
    // The state decides, not the awaited result. A process still running is killed and given a
    // moment to end before the QProcess object is destroyed.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(100);
        LogFailure(lcDesktop(), QtDebugMsg, kNoHandler, QStringLiteral("xdg-mime did not answer"));
        co_return QString();
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        LogFailure(lcDesktop(), QtDebugMsg, kNoHandler,
                   QStringLiteral("xdg-mime failed (%1)").arg(process.exitCode()));
        co_return QString();
    }
    LogRecovered(lcDesktop(), kNoHandler);
    const QString answer = QString::fromUtf8(process.readAllStandardOutput());
    co_return answer.section(QLatin1Char('\n'), 0, 0).trimmed();
}

// Follows the order in which the variables count: MAILER, then the desktop's name, then the older
// session variables. False means that the mailto handler says nothing about which program
// xdg-email will use, so it is not worth asking for.
bool XdgEmailAsksTheMailtoHandler(const QProcessEnvironment& environment) {
    if (!environment.value(QStringLiteral("MAILER")).isEmpty()) {
        return false;
    }
    const QString current = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    if (current == QLatin1String("KDE") || current == QLatin1String("XFCE")) {
        return false;
    }
    // Desktops xdg-email knows by this name; for any other it falls back on older variables.
    static const QStringList known = {QStringLiteral("Cinnamon"),      QStringLiteral("X-Cinnamon"),
                                      QStringLiteral("ENLIGHTENMENT"), QStringLiteral("DEEPIN"),
                                      QStringLiteral("Deepin"),        QStringLiteral("deepin"),
                                      QStringLiteral("LXDE"),          QStringLiteral("LXQt"),
                                      QStringLiteral("MATE"),          QStringLiteral("X-Generic")};
    // A recognised name settles the matter even when KDE_FULL_SESSION is set. The comparison is
    // with the whole value, or its start for GNOME, so "ubuntu:GNOME" is not recognised and goes
    // on to the variables below.
    if (current.startsWith(QLatin1String("GNOME")) || known.contains(current)) {
        return true;
    }
    if (!environment.value(QStringLiteral("KDE_FULL_SESSION")).isEmpty()) {
        return false;
    }
    static const QStringList xfceSessions = {QStringLiteral("xfce"), QStringLiteral("xfce4"),
                                             QStringLiteral("Xfce Session")};
    return !xfceSessions.contains(environment.value(QStringLiteral("DESKTOP_SESSION")));
}

QString DesktopFileProgram(const QString& desktopFile, const QStringList& dataDirs,
                           const std::function<QString(const QString&)>& findProgram) {
    // Only the file name counts; a folder in front of it is dropped. An empty answer from xdg-mime
    // ends here.
    const QString name = QFileInfo(desktopFile).fileName();
    if (name.isEmpty()) {
        return {};
    }
    for (const QString& dir : dataDirs) {
        if (dir.isEmpty()) {
            continue;
        }
        QStringList candidates;
        // A dash in a desktop file's name can stand for a subfolder: "kde-mail.desktop" is tried
        // as "kde/mail.desktop" first, then under its full name, then in each direct subfolder.
        const qsizetype dash = name.indexOf(QLatin1Char('-'));
        if (dash > 0) {
            candidates << dir + QStringLiteral("/applications/") + name.left(dash) +
                              QLatin1Char('/') + name.mid(dash + 1);
        }
        candidates << dir + QStringLiteral("/applications/") + name;
        const QDir applications(dir + QStringLiteral("/applications"));
        for (const QString& sub : applications.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            candidates << applications.filePath(sub) + QLatin1Char('/') + name;
        }
        // The first candidate that can be read decides, in the order of dataDirs. If it has no
        // Exec line or its program is not found, the answer is empty and later folders are not
        // searched.
        for (const QString& candidate : candidates) {
            QFile file(candidate);
            // A desktop file is small; anything much larger is not one.
            if (!file.open(QIODevice::ReadOnly) || file.size() > qint64{1024} * 1024) {
                continue;
            }
            // Also takes a key with a bracketed suffix, such as Exec[de]=. The first matching line
            // in the file is used.
            static const QRegularExpression exec(QStringLiteral("^Exec(\\[[^]=]*\\])?=(.*)$"));
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch match = exec.match(line);
                if (!match.hasMatch()) {
                    continue;
                }
                static const QRegularExpression blanks(QStringLiteral("\\s+"));
                // Keeps the first word and drops arguments and placeholders: "/usr/bin/mail %u"
                // gives "/usr/bin/mail".
                const QString command = match.captured(2).trimmed().section(blanks, 0, 0);
                const QString program =
                    command.contains(QLatin1Char('/'))
                        ? (QFileInfo(command).isExecutable() ? command : QString())
                        : (findProgram ? findProgram(command) : QString());
                // Links are resolved because XdgEmailRecipient searches this path for program
                // names, and a link such as "x-www-mail" would hide the real one.
                return program.isEmpty() ? QString() : QFileInfo(program).canonicalFilePath();
            }
            return {};
        }
    }
    return {};
}

QCoro::Task<QString> MailProgramForXdgEmail(std::function<QString(const QString&)> findProgram) {
    if (!XdgEmailAsksTheMailtoHandler(QProcessEnvironment::systemEnvironment())) {
        co_return QString();
    }
    // Without a search function or without xdg-mime, the path is empty; QueryMailtoHandler then
    // answers with an empty string, and so does DesktopFileProgram.
    const QString xdgMime = findProgram ? findProgram(QStringLiteral("xdg-mime")) : QString();
    QCoro::Task<QString> query = QueryMailtoHandler(xdgMime);
    const QString desktopFile = co_await std::move(query);
    co_return DesktopFileProgram(
        desktopFile, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
        findProgram);
}

DesktopEmailManager::DesktopEmailManager(std::shared_ptr<Launcher> launcher,
                                         std::function<QString(const QString&)> findProgram,
                                         std::function<QCoro::Task<QString>()> mailProgram)
    : launcher_(std::move(launcher)), findProgram_(std::move(findProgram)),
      mailProgram_(std::move(mailProgram)) {}

// The message is taken by value so that it survives the suspensions. The object itself must
// outlive the call too, since its members are used after the first wait.
QCoro::Task<bool> DesktopEmailManager::ShowComposeNewEmailAsync(EmailMessage message) {
    const QString xdgEmail = findProgram_ ? findProgram_(QStringLiteral("xdg-email")) : QString();
    if (!xdgEmail.isEmpty()) {
        QString handler;
        if (mailProgram_) {
            try {
                QCoro::Task<QString> query = mailProgram_();
                handler = co_await std::move(query);
            } catch (...) {
                // Unknown: the bare address suits every mail program.
                LogFailure(lcDesktop(), QtDebugMsg, kNoHandler, CurrentFailure());
            }
        }
        const LaunchCommand command = XdgEmailCommand(message, handler);
        // Runs the path that was found, taking only the arguments from the command. True means
        // that the program was started, not that a draft was opened or sent.
        if (QProcess::startDetached(xdgEmail, command.arguments)) {
            co_return true;
        }
        LogFailure(lcDesktop(), QtDebugMsg, "xdg-email could not be started",
                   QStringLiteral("the mail draft goes to a mailto: address instead"));
    }
    // Reached when xdg-email is missing or did not start; with no launcher either, there is no way
    // left to open a draft.
    if (!launcher_) {
        co_return false;
    }
    QCoro::Task<bool> launch = launcher_->LaunchUriAsync(MailtoUrl(message));
    co_return co_await std::move(launch);
}

} // namespace platform
