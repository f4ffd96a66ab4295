/*
 * Defines the log categories and keeps one process-wide set of the failures already reported,
 * guarded by a mutex. Reporting a failure adds its key and writes a line only if the key was new;
 * recovery takes the key out again. Logged lines and quoted outside text go through the same
 * escaping.
 */
#include "platform/Logging.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <set>
#include <string>

namespace platform {

// Warnings and above by default; QT_LOGGING_RULES turns the debug lines on.
Q_LOGGING_CATEGORY(lcNetworkManager, "tolvane.nm", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNl80211, "tolvane.nl80211", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRadio, "tolvane.radio", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "tolvane.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWeb, "tolvane.web", QtWarningMsg)
Q_LOGGING_CATEGORY(lcDesktop, "tolvane.desktop", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTile, "tolvane.tile", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSound, "tolvane.sound", QtWarningMsg)

namespace {

// Failures are logged from worker threads too (the nl80211 calls run on the pool).
std::mutex loggedMutex;
std::set<std::string> logged;

std::string KeyOf(const QLoggingCategory& category, const QString& kind) {
    // The line break keeps category and kind apart, as in "tolvane.nm" and "the scan failed", so
    // two different pairs do not run together into one key.
    return std::string(category.categoryName()) + '\n' + kind.toStdString();
}

QString Escaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\') {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (c == u'\n') {
            escaped += QStringLiteral("\\n");
        } else if (c == u'\r') {
            escaped += QStringLiteral("\\r");
        } else if (c == u'\t') {
            escaped += QStringLiteral("\\t");
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                   c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            // Bidirectional overrides and other invisible characters would make the line read
            // differently from what it holds.
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

void LogFailure(const QLoggingCategory& category, QtMsgType level, const QString& kind,
                const QString& why) {
    {
        const std::lock_guard lock(loggedMutex);
        // Testing and marking are one step under the lock, so two threads failing at once write
        // one line. The reason is not in the key: a new reason for the same kind stays unlogged.
        if (!logged.insert(KeyOf(category, kind)).second) {
            return;
        }
    }
    const QString text = why.isEmpty() ? kind : kind + QStringLiteral(": ") + why;
    const QByteArray line = Escaped(text).toUtf8();
    const QMessageLogger logger(nullptr, 0, nullptr);
    if (level == QtDebugMsg) {
        logger.debug(category, "%s", line.constData());
    } else {
        logger.warning(category, "%s", line.constData());
    }
}

void LogRecovered(const QLoggingCategory& category, const QString& kind) {
    const std::lock_guard lock(loggedMutex);
    logged.erase(KeyOf(category, kind));
}

// The limit counts UTF-16 units before escaping, so the result can be longer than maxLength.
QString OutsideText(const QString& text, qsizetype maxLength) {
    if (text.size() <= maxLength) {
        return Escaped(text);
    }
    qsizetype cut = std::max<qsizetype>(maxLength, 0);
    // With a limit of 3, two letters and an emoji (4 units) would be cut inside the emoji's pair;
    // cut drops to 2.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate()) {
        --cut; // never half a character
    }
    return Escaped(text.left(cut)) + QChar(0x2026);
}

QString CurrentFailure() {
    if (!std::current_exception()) {
        return {};
    }
    try {
        // Rethrowing lets the catch clauses sort the exception by type; with none in flight it
        // would end the program, hence the check above.
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("a failure that tells nothing about itself");
    }
}

void ForgetLoggedFailures() {
    const std::lock_guard lock(loggedMutex);
    logged.clear();
}

} // namespace platform
