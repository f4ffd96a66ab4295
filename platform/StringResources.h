#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace platform {

// The app's texts by key. A key without a text gives "", never the key itself.
class StringResources {
public:
    virtual ~StringResources() = default;
    virtual QString GetString(const QString& key) const = 0;
};

// The shipped language that serves a language tag: the tag itself, else its language alone
// ("de-AT" gives "de"), else a shipped tag of the same language and script ("zh-CN" and
// "zh-Hans-SG" give "zh-Hans", "en-GB" gives "en-US"); "" when none does ("zh-TW" with only
// "zh-Hans" shipped).
QString ShippedLanguageFor(const QString& tag, const QStringList& shipped);

// The languages whose texts are embedded: the <language> of every ":/strings/<area>_<language>.qm".
QStringList EmbeddedLanguages();

// Compiled id-based translations. Each area of the app keeps its texts in its own file,
// assets/strings/<area>_<language>.ts, embedded as ":/strings/<area>_<language>.qm"; every area
// of a language is loaded. Keys missing from the chosen language fall back to the en-US texts.
class QmStringResources final : public StringResources {
public:
    // language: a tag such as "de" or "en-US"; an unknown one gives the en-US texts.
    explicit QmStringResources(const QString& language = QStringLiteral("en-US"));

    QString GetString(const QString& key) const override;
    // The language whose texts were loaded ("" when only en-US is in use).
    QString LoadedLanguage() const { return loadedLanguage_; }

private:
    using Translators = std::vector<std::unique_ptr<QTranslator>>;
    static Translators Load(const QString& language);
    static QString Find(const Translators& translators, const QByteArray& id);

    Translators chosen_;
    Translators english_;
    QString loadedLanguage_;
};

} // namespace platform
