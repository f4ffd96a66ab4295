#include "platform/StringResources.h"

namespace platform {

namespace {

bool LoadLanguage(QTranslator& translator, const QString& language) {
    return !language.isEmpty() &&
           translator.load(QStringLiteral(":/strings/%1.qm").arg(language));
}

} // namespace

QmStringResources::QmStringResources(const QString& language) {
    LoadLanguage(english_, QStringLiteral("en-US"));
    if (language != QLatin1String("en-US")) {
        // "de-AT" falls back to "de" when only the latter is shipped.
        if (LoadLanguage(chosen_, language) ||
            LoadLanguage(chosen_, language.section(QLatin1Char('-'), 0, 0))) {
            loadedLanguage_ = language;
        }
    }
}

QString QmStringResources::GetString(const QString& key) const {
    const QByteArray id = key.toUtf8();
    // Id-based messages have no context; QTranslator gives a null string for an unknown id.
    QString text = chosen_.translate(nullptr, id.constData());
    if (text.isEmpty()) {
        text = english_.translate(nullptr, id.constData());
    }
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace platform
