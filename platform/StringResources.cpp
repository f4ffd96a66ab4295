/*
 * Finds texts by id in embedded .qm files, with en-US behind the chosen language. The constructor
 * resolves the requested tag to a shipped language and loads each file of that language into its
 * own translator; lookups then search the chosen translators first and the en-US ones second.
 * After construction the translators are only read.
 */
#include "platform/StringResources.h"

#include <QDir>
#include <QLocale>
#include <QSet>

namespace platform {

QString ShippedLanguageFor(const QString& tag, const QStringList& shipped) {
    if (tag.isEmpty()) {
        return {};
    }
    if (shipped.contains(tag)) {
        return tag;
    }
    QString base = tag.section(QLatin1Char('-'), 0, 0);
    if (shipped.contains(base)) {
        return base;
    }
    const QLocale wanted(tag);
    // QLocale gives the C locale for a tag it does not know; stopping here keeps such a tag from
    // matching a shipped name that is unknown too.
    if (wanted.language() == QLocale::C) {
        return {};
    }
    for (const QString& candidate : shipped) {
        const QLocale offered(candidate);
        if (offered.language() == wanted.language() && offered.script() == wanted.script()) {
            return candidate;
        }
    }
    return {};
}

QStringList EmbeddedLanguages() {
    QStringList languages;
    QSet<QString> seen;
    const QStringList files =
        QDir(QStringLiteral(":/strings")).entryList({QStringLiteral("*_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const QString base = file.chopped(3); // ".qm"
        // Cutting at the last underscore lets an area name contain underscores: "main_page_de.qm"
        // gives "de".
        const QString language = base.mid(base.lastIndexOf(QLatin1Char('_')) + 1);
        if (!language.isEmpty() && !seen.contains(language)) {
            seen.insert(language);
            languages.push_back(language);
        }
    }
    return languages;
}

QmStringResources::Translators QmStringResources::Load(const QString& language) {
    Translators translators;
    if (language.isEmpty()) {
        return translators;
    }
    const QDir dir(QStringLiteral(":/strings"));
    const QStringList files = dir.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is skipped, so the result may be empty even for a listed
        // language.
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
        // An empty translation counts as missing, so the search goes on to the next file and
        // finally to en-US.
        if (!text.isEmpty()) {
            return text;
        }
    }
    return {};
}

QmStringResources::QmStringResources(const QString& language)
    : english_(Load(QStringLiteral("en-US"))) {
    if (language != QLatin1String("en-US")) {
        // "de-AT" is served by "de", "zh-CN" by "zh-Hans"; the tag is never a path of its own.
        const QString shipped = ShippedLanguageFor(language, EmbeddedLanguages());
        if (!shipped.isEmpty() && shipped != QLatin1String("en-US")) {
            chosen_ = Load(shipped);
        }
        if (!chosen_.empty()) {
            // Keeps the requested tag, not the resolved one: "de-AT" stays "de-AT" though the
            // texts come from "de".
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
