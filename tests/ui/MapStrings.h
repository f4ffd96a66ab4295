/*
 * Looks texts up in a fixed table; a key that is not in it gets a set fallback text instead of an
 * error.
 */
#pragma once

#include "platform/StringResources.h"

#include <QHash>
#include <utility>

// String resources from a table, for tests.
class MapStrings final : public platform::StringResources {
public:
    explicit MapStrings(QHash<QString, QString> texts = {}) : texts_(std::move(texts)) {}
    QString GetString(const QString& key) const override {
        return texts_.value(key, QStringLiteral(""));
    }

private:
    QHash<QString, QString> texts_;
};
