/*
 * Keeps a page's elements by name, so that page code and the renderer reach the same object. The
 * entries are weak pointers, so a destroyed element is found as null.
 */
#include "platform/ui/NameScope.h"

#include "platform/ui/Element.h"

#include <QLoggingCategory>

namespace platform::ui {

Q_LOGGING_CATEGORY(lcNameScope, "tolvane.ui.names")

NameScope::NameScope(QObject* parent) : QObject(parent) {}

bool NameScope::Register(Element* element) {
    if (element == nullptr || element->Name().isEmpty()) {
        return false;
    }
    // A slot whose element was destroyed reads as null, so its name can be given again;
    // registering the same element twice succeeds too.
    auto& slot = elements_[element->Name()];
    if (slot && slot != element) {
        qCWarning(lcNameScope) << "the name" << element->Name() << "is taken already";
        return false;
    }
    slot = element;
    return true;
}

Element* NameScope::FindName(const QString& name) const {
    return elements_.value(name).data();
}

// Walks the table in no particular order, skipping destroyed entries and elements that are no
// FrameworkElement.
FrameworkElement* NameScope::FocusedElement() const {
    for (const QPointer<Element>& element : elements_) {
        auto* framework = qobject_cast<FrameworkElement*>(element.data());
        if (framework != nullptr && framework->FocusState() != FocusState::Unfocused) {
            return framework;
        }
    }
    return nullptr;
}

QObject* NameScope::find(const QString& name) const {
    return FindName(name);
}

} // namespace platform::ui
