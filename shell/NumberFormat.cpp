/*
 * Writes and reads numbers through one stored locale copy, so Whole, General, Fixed and Read share
 * its digits and decimal sign.
 */
#include "shell/NumberFormat.h"

#include <limits>

namespace Tolvane {

NumberFormat::NumberFormat(const QLocale& language) : locale_(language) {
    // Added to the options already set, which stay.
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
}

QString NumberFormat::Whole(std::int64_t value) const {
    return locale_.toString(static_cast<qlonglong>(value));
}

// 102.40 is written as 102.4, without trailing zeros.
QString NumberFormat::General(double value) const {
    return locale_.toString(value, 'g', 15);
}

QString NumberFormat::Fixed(double value, int decimals) const {
    return locale_.toString(value, 'f', decimals);
}

double NumberFormat::Read(const QString& text) const {
    bool ok = false;
    const double value = locale_.toDouble(text, &ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

} // namespace Tolvane
