#include "platform/AppLifetime.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace platform {

void QtAppLifetime::Exit() {
    // queued, so that the command handler that asked finishes before the loop ends
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

} // namespace platform
