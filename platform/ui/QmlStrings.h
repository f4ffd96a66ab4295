#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace platform {
class StringResources;
}

namespace platform::ui {

// The app's string resources for the static texts that the markup shows itself (texts around
// the named elements). A missing key gives "".
class QmlStrings : public QObject {
    Q_OBJECT

public:
    explicit QmlStrings(std::shared_ptr<const platform::StringResources> strings,
                        QObject* parent = nullptr);

    Q_INVOKABLE QString get(const QString& key) const;

private:
    std::shared_ptr<const platform::StringResources> strings_;
};

} // namespace platform::ui
