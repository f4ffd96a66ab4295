#pragma once

#include <QString>
#include <utility>
#include <vector>

// The adaptive tile document as a small element tree, and its one text form. The text is
// compared with the last one sent, so the same tree always gives the same text: attributes in
// the order they were added, no indentation, no declaration.
namespace Tolvane::Notifications {

struct TileXmlElement {
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<TileXmlElement> children;

    TileXmlElement& Attribute(const QString& attributeName, const QString& value) {
        attributes.emplace_back(attributeName, value);
        return *this;
    }
    TileXmlElement& Add(TileXmlElement child) {
        children.push_back(std::move(child));
        return children.back();
    }
};

// The element's XML text. Texts and attribute values are escaped; characters that XML 1.0
// cannot carry (control characters other than tab, line feed and carriage return, lone
// surrogates, U+FFFE and U+FFFF) are left out, so that any SSID gives a well-formed document.
QString ToXml(const TileXmlElement& element);

// The text with the characters that XML 1.0 cannot carry left out.
QString XmlCharactersOnly(const QString& text);

} // namespace Tolvane::Notifications
