#pragma once

#include "platform/Launcher.h"

#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>
#include <vector>

namespace fakes {

// A launcher that keeps every address it is handed (fully encoded) and reports success.
class RecordingLauncher final : public platform::Launcher {
public:
    QCoro::Task<bool> LaunchUriAsync(QUrl uri) override {
        launched.push_back(uri.toString());
        co_return true;
    }
    std::vector<QString> launched;
};

} // namespace fakes
