#pragma once

#include "platform/ui/Element.h"

namespace platform::ui {

class MenuFlyout;

// A control that raises Click when the user presses it.
class ButtonBase : public ContentControl {
    Q_OBJECT

public:
    explicit ButtonBase(QObject* parent = nullptr);

    // The user pressed the control (dropped while it is disabled or ignores pointer input).
    Q_INVOKABLE virtual void ReportClick();

signals:
    void Click();
};

class Button : public ButtonBase {
    Q_OBJECT

public:
    explicit Button(QObject* parent = nullptr);
};

// A link inside a text; its text is its content or the runs it holds. The four focus
// neighbours tell where the arrow keys move the focus from the link (none: the default order).
class Hyperlink : public ButtonBase {
    Q_OBJECT
    Q_PROPERTY(QObject* XYFocusUp READ XYFocusUpForView NOTIFY XYFocusChanged)
    Q_PROPERTY(QObject* XYFocusDown READ XYFocusDownForView NOTIFY XYFocusChanged)

public:
    explicit Hyperlink(QObject* parent = nullptr);

    FrameworkElement* XYFocusUp() const { return up_; }
    void SetXYFocusUp(FrameworkElement* value);
    FrameworkElement* XYFocusDown() const { return down_; }
    void SetXYFocusDown(FrameworkElement* value);
    FrameworkElement* XYFocusLeft() const { return left_; }
    void SetXYFocusLeft(FrameworkElement* value);
    FrameworkElement* XYFocusRight() const { return right_; }
    void SetXYFocusRight(FrameworkElement* value);

    QObject* XYFocusUpForView() const { return up_.data(); }
    QObject* XYFocusDownForView() const { return down_.data(); }

signals:
    void XYFocusChanged();

protected:
    FrameworkElement* FocusNeighbour(ui::FocusNavigationDirection direction) const override;

private:
    void SetNeighbour(QPointer<FrameworkElement>& slot, FrameworkElement* value);

    QPointer<FrameworkElement> up_;
    QPointer<FrameworkElement> down_;
    QPointer<FrameworkElement> left_;
    QPointer<FrameworkElement> right_;
};

// A command-bar button: a label under or beside an icon, optionally opening a menu.
class AppBarButton : public ButtonBase {
    Q_OBJECT
    Q_PROPERTY(QString Label READ Label NOTIFY LabelChanged)
    Q_PROPERTY(QString IconGlyph READ IconGlyph NOTIFY IconChanged)
    Q_PROPERTY(QObject* Flyout READ FlyoutForView NOTIFY FlyoutChanged)

public:
    explicit AppBarButton(QObject* parent = nullptr);

    const QString& Label() const { return label_; }
    void SetLabel(const QString& value);

    const ui::FontIcon& Icon() const { return icon_; }
    void SetIcon(const ui::FontIcon& value);
    const QString& IconGlyph() const { return icon_.Glyph; }

    MenuFlyout* Flyout() const;
    void SetFlyout(MenuFlyout* flyout);
    QObject* FlyoutForView() const;

    void ReportClick() override;

signals:
    void LabelChanged();
    void IconChanged();
    void FlyoutChanged();

private:
    QString label_;
    ui::FontIcon icon_;
    QPointer<MenuFlyout> flyout_;
};

// A button with a checked state; Checked and Unchecked tell each change of it, whoever made it.
class ToggleButton : public ButtonBase {
    Q_OBJECT
    Q_PROPERTY(bool IsChecked READ IsChecked NOTIFY IsCheckedChanged)

public:
    explicit ToggleButton(QObject* parent = nullptr);

    bool IsChecked() const { return isChecked_; }
    virtual void SetIsChecked(bool value);

    // A press flips the state, then raises Click.
    void ReportClick() override;

signals:
    void IsCheckedChanged();
    void Checked();
    void Unchecked();

protected:
    // Stores the state and raises IsCheckedChanged; false when nothing changed.
    bool StoreIsChecked(bool value);

private:
    bool isChecked_ = false;
};

class CheckBox : public ToggleButton {
    Q_OBJECT

public:
    explicit CheckBox(QObject* parent = nullptr);
};

// One choice of a group: checking it unchecks the other radio buttons of the same group name
// that share its parent object. A press on a checked radio button changes nothing. An empty
// group name makes a group of its own.
class RadioButton : public ToggleButton {
    Q_OBJECT

public:
    explicit RadioButton(QObject* parent = nullptr);

    const QString& GroupName() const { return groupName_; }
    void SetGroupName(const QString& value) { groupName_ = value; }

    void SetIsChecked(bool value) override;
    void ReportClick() override;

private:
    QString groupName_;
};

// An on/off switch with a header and a text for each state.
class ToggleSwitch : public Control {
    Q_OBJECT
    Q_PROPERTY(bool IsOn READ IsOn NOTIFY Toggled)
    Q_PROPERTY(QString Header READ Header NOTIFY HeaderChanged)
    Q_PROPERTY(QString OnContent READ OnContent NOTIFY ContentChanged)
    Q_PROPERTY(QString OffContent READ OffContent NOTIFY ContentChanged)

public:
    explicit ToggleSwitch(QObject* parent = nullptr);

    bool IsOn() const { return isOn_; }
    // Raises Toggled on a real change, also when the page makes it.
    void SetIsOn(bool value);

    const QString& Header() const { return header_; }
    void SetHeader(const QString& value);
    const QString& OnContent() const { return onContent_; }
    void SetOnContent(const QString& value);
    const QString& OffContent() const { return offContent_; }
    void SetOffContent(const QString& value);

    // The user flipped the switch.
    Q_INVOKABLE void ReportToggle();

signals:
    void Toggled();
    void HeaderChanged();
    void ContentChanged();

private:
    bool isOn_ = false;
    QString header_;
    QString onContent_;
    QString offContent_;
};

} // namespace platform::ui
