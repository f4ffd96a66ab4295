#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace platform::ui {

class Element;
class FrameworkElement;

// The named elements of one page, by name. The renderer finds the element it shows here; a
// name is given to one element only.
class NameScope : public QObject {
    Q_OBJECT

public:
    explicit NameScope(QObject* parent = nullptr);

    // False (and nothing registered) when the name is empty or already taken.
    bool Register(Element* element);
    Element* FindName(const QString& name) const;
    QStringList Names() const { return elements_.keys(); }
    // The element that has the keyboard focus, as its renderer reported it; null: none.
    FrameworkElement* FocusedElement() const;

    // For the renderer: the element of that name, or null.
    Q_INVOKABLE QObject* find(const QString& name) const;

private:
    QHash<QString, QPointer<Element>> elements_;
};

} // namespace platform::ui
