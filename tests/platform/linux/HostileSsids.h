#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

// SSIDs as anyone nearby can send them, with the text each must come out as: shared by the
// backend tests and the window test that shows them.
namespace hostile {

struct HostileSsid {
    const char* name;
    QByteArray bytes;
    QString shown;              // "" is a hidden network: the row shows the hidden label
    std::optional<QString> air; // where the kernel's view differs from NetworkManager's
};

inline QString Repeated(const QString& text, int times) {
    QString out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

inline const QString kBad = QString(QChar::ReplacementCharacter);
// Four bytes each in UTF-8.
inline const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80");
inline const QString kGlobe = QString::fromUtf8("\xF0\x9F\x8C\x90");

inline const HostileSsid kCases[] = {
    {"InvalidUtf8", QByteArray("caf\xC3\x28\xFF", 6), QStringLiteral("caf") + kBad + "(" + kBad,
     std::nullopt},
    {"EmbeddedNul", QByteArray("ab\0cd", 5), QStringLiteral("ab") + kBad + QStringLiteral("cd"),
     std::nullopt},
    {"AllZero32", QByteArray(32, '\0'), QString(), std::nullopt},
    {"ControlCharacters", QByteArray("\x1B[31mred\r\nnext\x7F"),
     kBad + QStringLiteral("[31mred") + kBad + kBad + QStringLiteral("next") + kBad, std::nullopt},
    {"BidiOverride", QByteArray("\xE2\x80\xAEtxt.exe\xE2\x81\xA6x"),
     kBad + QStringLiteral("txt.exe") + kBad + QStringLiteral("x"), std::nullopt},
    {"LineSeparator",
     QByteArray("up\xE2\x80\xA8"
                "down"),
     QStringLiteral("up") + kBad + "down", std::nullopt},
    // 32 four-byte characters are 128 bytes: four times what a name may have. NetworkManager's
    // bytes are cut at 32 (eight whole characters); from the air the element is malformed.
    {"ThirtyTwoFourByteCharacters", Repeated(kFace, 32).toUtf8(), Repeated(kFace, 8), QString()},
    {"EightFourByteCharactersFit", Repeated(kGlobe, 8).toUtf8(), Repeated(kGlobe, 8), std::nullopt},
    {"CutInsideACharacter", (Repeated(QStringLiteral("a"), 30) + kFace).toUtf8(),
     Repeated(QStringLiteral("a"), 30) + kBad + kBad, QString()},
    {"HtmlLooking", QByteArray("<b>Hi</b><img src=x>&amp;"),
     QStringLiteral("<b>Hi</b><img src=x>&amp;"), std::nullopt},
    {"Plain", QByteArray("Home"), QStringLiteral("Home"), std::nullopt},
};

} // namespace hostile
