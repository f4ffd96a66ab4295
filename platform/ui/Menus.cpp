/*
 * Keeps the open state and entries of menus and turns reported clicks into Click signals. Opening
 * and closing all go through SetIsOpen, whether asked for by the page or reported by the renderer,
 * so each real change is announced once. Menus and submenus hold their entries by weak pointer and
 * filter out destroyed ones when the view asks for the list.
 */
#include "platform/ui/Menus.h"

namespace platform::ui {

namespace {

// Keeps the order of the entries: of three items with the second destroyed, the first and third
// are returned.
QList<QObject*> Live(const QList<QPointer<MenuFlyoutItemBase>>& items) {
    QList<QObject*> live;
    for (const auto& item : items) {
        if (item) {
            live.append(item.data());
        }
    }
    return live;
}

} // namespace

MenuFlyout::MenuFlyout(QObject* parent) : Element(parent) {}

void MenuFlyout::AddItem(MenuFlyoutItemBase* item) {
    if (item == nullptr) {
        return;
    }
    // Adding does not take ownership, and the same item added twice is listed twice.
    items_.append(item);
    emit ItemsChanged();
}

// The target element is not used here; the call only marks the menu as open.
void MenuFlyout::ShowAt(FrameworkElement*) {
    SetIsOpen(true);
}

void MenuFlyout::Hide() {
    SetIsOpen(false);
}

void MenuFlyout::ReportClosed() {
    SetIsOpen(false);
}

void MenuFlyout::SetIsOpen(bool value) {
    // After Hide, the renderer's ReportClosed finds the state already false and stops here, so
    // Closed is not raised a second time.
    if (isOpen_ == value) {
        return;
    }
    isOpen_ = value;
    emit IsOpenChanged();
    if (value) {
        emit Opened();
    } else {
        emit Closed();
    }
}

QList<QObject*> MenuFlyout::ItemsForView() const {
    return Live(items_);
}

MenuFlyoutItemBase::MenuFlyoutItemBase(QObject* parent) : Control(parent) {}

MenuFlyoutItem::MenuFlyoutItem(QObject* parent) : MenuFlyoutItemBase(parent) {}

void MenuFlyoutItem::SetText(const QString& value) {
    if (text_ == value) {
        return;
    }
    text_ = value;
    emit TextChanged();
}

void MenuFlyoutItem::SetIcon(const ui::FontIcon& value) {
    if (icon_ == value) {
        return;
    }
    icon_ = value;
    emit IconChanged();
}

void MenuFlyoutItem::ReportClick() {
    if (TakesInput()) {
        emit Click();
    }
}

ToggleMenuFlyoutItem::ToggleMenuFlyoutItem(QObject* parent) : MenuFlyoutItem(parent) {}

void ToggleMenuFlyoutItem::SetIsChecked(bool value) {
    if (isChecked_ == value) {
        return;
    }
    isChecked_ = value;
    emit IsCheckedChanged();
}

void ToggleMenuFlyoutItem::ReportClick() {
    if (!TakesInput()) {
        return;
    }
    // Flipped before Click is raised, so a click handler reads the new state: an unchecked entry
    // is already checked when Click arrives. Setting the state from code raises no Click.
    SetIsChecked(!isChecked_);
    emit Click();
}

MenuFlyoutSubItem::MenuFlyoutSubItem(QObject* parent) : MenuFlyoutItemBase(parent) {}

void MenuFlyoutSubItem::SetText(const QString& value) {
    if (text_ == value) {
        return;
    }
    text_ = value;
    emit TextChanged();
}

void MenuFlyoutSubItem::SetIcon(const ui::FontIcon& value) {
    if (icon_ == value) {
        return;
    }
    icon_ = value;
    emit IconChanged();
}

void MenuFlyoutSubItem::AddItem(MenuFlyoutItemBase* item) {
    if (item == nullptr) {
        return;
    }
    items_.append(item);
    emit ItemsChanged();
}

QList<QObject*> MenuFlyoutSubItem::ItemsForView() const {
    return Live(items_);
}

MenuFlyoutSeparator::MenuFlyoutSeparator(QObject* parent) : MenuFlyoutItemBase(parent) {}

} // namespace platform::ui
