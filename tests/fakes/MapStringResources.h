#pragma once

#include "platform/StringResources.h"

#include <QHash>
#include <QString>
#include <utility>

namespace fakes {

// Texts chosen by the test; a key without a text gives "", as the real resources do.
class MapStringResources final : public platform::StringResources {
public:
    explicit MapStringResources(QHash<QString, QString> texts = {}) : texts_(std::move(texts)) {}
    QString GetString(const QString& key) const override {
        return texts_.value(key, QStringLiteral(""));
    }

private:
    QHash<QString, QString> texts_;
};

} // namespace fakes
