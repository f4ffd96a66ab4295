#pragma once

#include "platform/ui/Element.h"

#include <QList>
#include <QPointer>

namespace platform::ui {

class MenuFlyoutItemBase;

// A pop-up menu, attached to an element (an app-bar button's menu, or a panel's attached menu).
class MenuFlyout : public Element {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> Items READ ItemsForView NOTIFY ItemsChanged)
    Q_PROPERTY(bool IsOpen READ IsOpen NOTIFY IsOpenChanged)

public:
    explicit MenuFlyout(QObject* parent = nullptr);

    const QList<QPointer<MenuFlyoutItemBase>>& Items() const { return items_; }
    void AddItem(MenuFlyoutItemBase* item);

    bool IsOpen() const { return isOpen_; }
    // Shows the menu at its element; the target says where (the renderer places the menu at the
    // element it is declared in).
    void ShowAt(FrameworkElement* target);
    void Hide();

    // The menu was closed by the user (Escape, a click outside, an item chosen).
    Q_INVOKABLE void ReportClosed();

    QList<QObject*> ItemsForView() const;

signals:
    void ItemsChanged();
    void IsOpenChanged();
    void Opened();
    void Closed();

private:
    void SetIsOpen(bool value);

    QList<QPointer<MenuFlyoutItemBase>> items_;
    bool isOpen_ = false;
};

class MenuFlyoutItemBase : public Control {
    Q_OBJECT

public:
    explicit MenuFlyoutItemBase(QObject* parent = nullptr);
};

class MenuFlyoutItem : public MenuFlyoutItemBase {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text NOTIFY TextChanged)
    Q_PROPERTY(QString IconGlyph READ IconGlyph NOTIFY IconChanged)

public:
    explicit MenuFlyoutItem(QObject* parent = nullptr);

    const QString& Text() const { return text_; }
    void SetText(const QString& value);
    const ui::FontIcon& Icon() const { return icon_; }
    void SetIcon(const ui::FontIcon& value);
    const QString& IconGlyph() const { return icon_.Glyph; }

    Q_INVOKABLE virtual void ReportClick();

signals:
    void TextChanged();
    void IconChanged();
    void Click();

private:
    QString text_;
    ui::FontIcon icon_;
};

// A menu item with a check mark; a press flips the mark, then raises Click.
class ToggleMenuFlyoutItem : public MenuFlyoutItem {
    Q_OBJECT
    Q_PROPERTY(bool IsChecked READ IsChecked NOTIFY IsCheckedChanged)

public:
    explicit ToggleMenuFlyoutItem(QObject* parent = nullptr);

    bool IsChecked() const { return isChecked_; }
    void SetIsChecked(bool value);

    void ReportClick() override;

signals:
    void IsCheckedChanged();

private:
    bool isChecked_ = false;
};

// A menu item that opens a menu of its own.
class MenuFlyoutSubItem : public MenuFlyoutItemBase {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text NOTIFY TextChanged)
    Q_PROPERTY(QString IconGlyph READ IconGlyph NOTIFY IconChanged)
    Q_PROPERTY(QList<QObject*> Items READ ItemsForView NOTIFY ItemsChanged)

public:
    explicit MenuFlyoutSubItem(QObject* parent = nullptr);

    const QString& Text() const { return text_; }
    void SetText(const QString& value);
    const ui::FontIcon& Icon() const { return icon_; }
    void SetIcon(const ui::FontIcon& value);
    const QString& IconGlyph() const { return icon_.Glyph; }

    const QList<QPointer<MenuFlyoutItemBase>>& Items() const { return items_; }
    void AddItem(MenuFlyoutItemBase* item);
    QList<QObject*> ItemsForView() const;

signals:
    void TextChanged();
    void IconChanged();
    void ItemsChanged();

private:
    QString text_;
    ui::FontIcon icon_;
    QList<QPointer<MenuFlyoutItemBase>> items_;
};

class MenuFlyoutSeparator : public MenuFlyoutItemBase {
    Q_OBJECT

public:
    explicit MenuFlyoutSeparator(QObject* parent = nullptr);
};

} // namespace platform::ui
