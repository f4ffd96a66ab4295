/*
 * Turns an element tree into XML text by appending to one output string, depth first. An element's
 * attributes come first, then its text, then its children. Attribute values and texts are filtered
 * for characters XML can hold and then escaped, while element and attribute names go out exactly
 * as given, so the caller must supply valid names.
 */
#include "companions/TileXml.h"

namespace Tolvane::Notifications {

namespace {

bool IsXmlCharacter(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString Escaped(const QString& text, bool inAttribute) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : XmlCharactersOnly(text)) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            // A quote could end an attribute value early, but in element text it has no special
            // meaning and stays as it is.
            out += inAttribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\t':
        case '\n':
        case '\r':
            // A parser folds these to spaces inside an attribute unless they are references.
            if (inAttribute) {
                out += QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                out += c;
            }
            break;
        default:
            out += c;
        }
    }
    return out;
}

void Write(const TileXmlElement& element, QString& out) {
    out += QLatin1Char('<') + element.name;
    for (const auto& [name, value] : element.attributes) {
        out += QLatin1Char(' ') + name + QLatin1String("=\"") + Escaped(value, true) +
               QLatin1Char('"');
    }
    // Empty text counts as no text, so such an element closes itself.
    if (element.text.isEmpty() && element.children.empty()) {
        out += QLatin1String("/>");
        return;
    }
    out += QLatin1Char('>');
    out += Escaped(element.text, false);
    for (const TileXmlElement& child : element.children) {
        Write(child, out);
    }
    out += QLatin1String("</") + element.name + QLatin1Char('>');
}

} // namespace

QString XmlCharactersOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A pair is kept whole and the index steps over its low half: U+1F600 arrives as D83D
        // DE00. A half without its partner, even at the very end, falls to the test below and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (!c.isSurrogate() && IsXmlCharacter(c.unicode())) {
            out += c;
        }
    }
    return out;
}

QString ToXml(const TileXmlElement& element) {
    QString out;
    Write(element, out);
    return out;
}

} // namespace Tolvane::Notifications
