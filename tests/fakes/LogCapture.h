#pragma once

#include "platform/Logging.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <mutex>
#include <vector>

namespace fakes {

// Keeps every line the app logs while it lives, with every tolvane category's debug lines on,
// and starts from a clean slate of logged failures. One at a time.
class LogCapture {
public:
    struct Line {
        QString category;
        QtMsgType type;
        QString text;
    };

    LogCapture() {
        platform::ForgetLoggedFailures();
        QLoggingCategory::setFilterRules(QStringLiteral("tolvane.*.debug=true"));
        Current() = this;
        previous_ = qInstallMessageHandler(&LogCapture::Handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        Current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
        platform::ForgetLoggedFailures();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines of a category (as "category: text") that contain the text.
    QStringList Of(const QString& category, const QString& containing = QString()) const {
        const std::lock_guard lock(mutex_);
        QStringList found;
        for (const Line& line : lines_) {
            if (line.category == category && line.text.contains(containing)) {
                found << line.text;
            }
        }
        return found;
    }
    std::vector<Line> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    static LogCapture*& Current() {
        static LogCapture* current = nullptr;
        return current;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        LogCapture* capture = Current();
        if (capture == nullptr) {
            return;
        }
        const std::lock_guard lock(capture->mutex_);
        capture->lines_.push_back(
            Line{QString::fromUtf8(context.category ? context.category : ""), type, text});
    }

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace fakes
