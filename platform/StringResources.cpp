#include "platform/StringResources.h"

#include <QDir>

namespace platform {

QmStringResources::Translators QmStringResources::Load(const QString& language) {
    Translators translators;
    if (language.isEmpty()) {
        return translators;
    }
    const QDir dir(QStringLiteral(":/strings"));
    const QStringList files = dir.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file))) {
            translators.push_back(std::move(translator));
        }
    }
    return translators;
}

QString QmStringResources::Find(const Translators& translators, const QByteArray& id) {
    for (const auto& translator : translators) {
        // Id-based messages have no context; an unknown id gives a null string.
        QString text = translator->translate(nullptr, id.constData());
        if (!text.isEmpty()) {
            return text;
        }
    }
    return {};
}

QmStringResources::QmStringResources(const QString& language)
    : english_(Load(QStringLiteral("en-US"))) {
    if (language != QLatin1String("en-US")) {
        // "de-AT" falls back to "de" when only the latter is shipped.
        chosen_ = Load(language);
        if (chosen_.empty()) {
            chosen_ = Load(language.section(QLatin1Char('-'), 0, 0));
        }
        if (!chosen_.empty()) {
            loadedLanguage_ = language;
        }
    }
}

QString QmStringResources::GetString(const QString& key) const {
    const QByteArray id = key.toUtf8();
    QString text = Find(chosen_, id);
    if (text.isEmpty()) {
        text = Find(english_, id);
    }
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace platform
