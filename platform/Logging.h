#pragma once

#include <QLoggingCategory>
#include <QString>

// The log categories of the platform layer, and the one way the app logs a failure it handles.
// Warnings show by default; QT_LOGGING_RULES="tolvane.*.debug=true" adds the debug lines of every
// subsystem, "tolvane.nl80211.debug=true" those of one.
namespace platform {

Q_DECLARE_LOGGING_CATEGORY(lcNetworkManager) // tolvane.nm
Q_DECLARE_LOGGING_CATEGORY(lcNl80211)        // tolvane.nl80211
Q_DECLARE_LOGGING_CATEGORY(lcRadio)          // tolvane.radio: rfkill and switching radios on
Q_DECLARE_LOGGING_CATEGORY(lcSettings)       // tolvane.settings: the settings file
Q_DECLARE_LOGGING_CATEGORY(lcWeb)            // tolvane.web: vendor and public-address lookups
Q_DECLARE_LOGGING_CATEGORY(lcDesktop) // tolvane.desktop: browser, mail, screen saver, dialogs
Q_DECLARE_LOGGING_CATEGORY(lcTile)    // tolvane.tile: the tile, its tasks and triggers
Q_DECLARE_LOGGING_CATEGORY(lcSound)   // tolvane.sound: the signal buzzer and its clips

// A failure the caller handles with a fallback, logged in its subsystem's category the first time
// this kind of failure happens, and again only after LogRecovered has said that it worked in
// between: a failure that repeats at every scan is one line, not two a second. level is
// QtWarningMsg for what a user should know, QtDebugMsg for the rest. kind names what failed ("the
// scan failed"), why says why. The line is escaped (line breaks, control and invisible
// characters, backslashes), so that no text from outside in it can end it or fake another.
void LogFailure(const QLoggingCategory& category, QtMsgType level, const QString& kind,
                const QString& why);
void LogRecovered(const QLoggingCategory& category, const QString& kind);

// Outside text (a key from a file, a name) quoted in a message that is not a log line, such as
// an error the user reads: at most maxLength characters, a cut marked by "…", escaped as a
// logged line is.
QString OutsideText(const QString& text, qsizetype maxLength);

// Inside a catch block: what the exception being handled says ("" outside one).
QString CurrentFailure();

// Forgets which failures were logged, so that each test starts from a clean slate.
void ForgetLoggedFailures();

} // namespace platform
