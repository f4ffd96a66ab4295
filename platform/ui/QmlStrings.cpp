/*
 * Answers the markup's text lookups from a shared, read-only resource object, which may be null;
 * get checks for that first.
 */
#include "platform/ui/QmlStrings.h"

#include "platform/StringResources.h"

namespace platform::ui {

QmlStrings::QmlStrings(std::shared_ptr<const platform::StringResources> strings, QObject* parent)
    : QObject(parent), strings_(std::move(strings)) {}

QString QmlStrings::get(const QString& key) const {
    return strings_ ? strings_->GetString(key) : QString(QLatin1String(""));
}

} // namespace platform::ui
