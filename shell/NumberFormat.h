#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace Tolvane {

// How every number shown to the user is written: by the interface language's locale (its digits
// and its decimal sign), without group separators. Every view writes its numbers through this,
// so a row, a graph or the dashboard never mixes two digit systems or two decimal signs.
// Identifiers (BSSIDs, addresses, the app's version) and machine texts (markup, file names,
// settings) are not numbers in this sense and keep Latin digits.
class NumberFormat {
public:
    // The app sets the interface language's locale as the default at start-up.
    explicit NumberFormat(const QLocale& language = QLocale());

    QString Whole(std::int64_t value) const;
    // Up to 15 significant digits and no fixed decimals: 102.4, -67, 5.18.
    QString General(double value) const;
    QString Fixed(double value, int decimals) const;
    // A number written as above, read back; not a number (NaN) for a text that is none.
    double Read(const QString& text) const;

    const QLocale& Locale() const { return locale_; }

private:
    QLocale locale_;
};

} // namespace Tolvane
