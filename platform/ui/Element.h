#pragma once

#include "platform/ui/UiTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector4D>
#include <optional>

namespace platform::ui {

class MenuFlyout;

// The direction an arrow key, a direction of the gamepad's pad or a navigation key points to;
// nothing for any other key.
std::optional<FocusNavigationDirection> FocusNavigationDirectionOf(platform::VirtualKey key);

// The root of every element kind. An element is plain state that the page code reads and
// writes; the renderer (QML) finds it by its name and shows it. Setting a property to the value
// it already holds changes nothing and raises nothing; a real change raises the property's
// change signal, whether the page or the user made it.
class Element : public QObject {
    Q_OBJECT
    // The kind's name ("TextBlock", "Button", ...), so that a renderer can check that it shows
    // an element of the kind it was written for.
    Q_PROPERTY(QString kind READ Kind CONSTANT)

public:
    explicit Element(QObject* parent = nullptr);

    QString Name() const { return objectName(); }
    QString Kind() const;
};

// What every visible element has: its own visibility (not the effective one: a child of a
// collapsed panel keeps its own state), opacity, hit testing, margins, size requests, and the
// sizes, focus and input the renderer reports back.
class FrameworkElement : public Element {
    Q_OBJECT
    Q_PROPERTY(int Visibility READ VisibilityForView NOTIFY VisibilityChanged)
    Q_PROPERTY(double Opacity READ Opacity NOTIFY OpacityChanged)
    Q_PROPERTY(bool IsHitTestVisible READ IsHitTestVisible NOTIFY IsHitTestVisibleChanged)
    Q_PROPERTY(QVector4D Margin READ MarginForView NOTIFY MarginChanged)
    Q_PROPERTY(double Width READ Width NOTIFY WidthChanged)
    Q_PROPERTY(double Height READ Height NOTIFY HeightChanged)
    Q_PROPERTY(double MaxWidth READ MaxWidth NOTIFY MaxWidthChanged)
    Q_PROPERTY(
        int HorizontalAlignment READ HorizontalAlignmentForView NOTIFY HorizontalAlignmentChanged)
    Q_PROPERTY(QString ToolTip READ ToolTip NOTIFY ToolTipChanged)
    Q_PROPERTY(double ActualWidth READ ActualWidth NOTIFY ActualSizeChanged)
    Q_PROPERTY(double ActualHeight READ ActualHeight NOTIFY ActualSizeChanged)
    Q_PROPERTY(int FocusState READ FocusStateForView NOTIFY FocusStateChanged)
    Q_PROPERTY(QObject* AttachedFlyout READ AttachedFlyoutForView NOTIFY AttachedFlyoutChanged)

public:
    explicit FrameworkElement(QObject* parent = nullptr);

    platform::Visibility Visibility() const { return visibility_; }
    void SetVisibility(platform::Visibility value);
    bool IsVisible() const { return visibility_ == platform::Visibility::Visible; }

    double Opacity() const { return opacity_; }
    void SetOpacity(double value);

    bool IsHitTestVisible() const { return isHitTestVisible_; }
    void SetIsHitTestVisible(bool value);

    const platform::Thickness& Margin() const { return margin_; }
    void SetMargin(const platform::Thickness& value);

    // NaN (kAutoLength) means sized by content; negative lengths are taken as 0.
    double Width() const { return width_; }
    void SetWidth(double value);
    double Height() const { return height_; }
    void SetHeight(double value);
    // +infinity means no limit.
    double MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(double value);

    ui::HorizontalAlignment HorizontalAlignment() const { return horizontalAlignment_; }
    void SetHorizontalAlignment(ui::HorizontalAlignment value);

    const QString& ToolTip() const { return toolTip_; }
    void SetToolTip(const QString& value);

    // The size the element was last laid out at (0 before the first layout, and whenever no
    // renderer shows it).
    double ActualWidth() const { return actualWidth_; }
    double ActualHeight() const { return actualHeight_; }

    ui::FocusState FocusState() const { return focusState_; }
    // Asks the renderer to move the keyboard focus here. False when the element cannot take it
    // (collapsed, or a control that is disabled).
    bool Focus(ui::FocusState reason);

    // Moves the keyboard focus as this element's focus neighbour for the key's direction says
    // (a neighbour that is the element itself keeps the focus here). False when the key is no
    // direction or the element names no neighbour for it: the default order then applies.
    bool MoveFocus(platform::VirtualKey key);

    // A menu attached to the element, shown on request.
    MenuFlyout* AttachedFlyout() const;
    void SetAttachedFlyout(MenuFlyout* flyout);

    // --- Reported by the renderer. ---
    Q_INVOKABLE void ReportActualSize(double width, double height);
    Q_INVOKABLE void ReportFocus(bool focused, bool byKeyboard);
    Q_INVOKABLE void ReportTapped();
    Q_INVOKABLE void ReportPointerEntered();
    Q_INVOKABLE void ReportPointerExited();
    // A key pressed while the element has the focus; returns whether a handler handled it.
    Q_INVOKABLE bool ReportKeyDown(int qtKey, int qtModifiers);
    // An arrow key pressed while the element has the focus: MoveFocus for the key.
    Q_INVOKABLE bool ReportArrowKey(int qtKey);

    int VisibilityForView() const { return static_cast<int>(visibility_); }
    QVector4D MarginForView() const { return ToView(margin_); }
    int HorizontalAlignmentForView() const { return static_cast<int>(horizontalAlignment_); }
    int FocusStateForView() const { return static_cast<int>(focusState_); }
    QObject* AttachedFlyoutForView() const;

signals:
    void VisibilityChanged();
    void OpacityChanged();
    void IsHitTestVisibleChanged();
    void MarginChanged();
    void WidthChanged();
    void HeightChanged();
    void MaxWidthChanged();
    void HorizontalAlignmentChanged();
    void ToolTipChanged();
    void ActualSizeChanged();
    void FocusStateChanged();
    void AttachedFlyoutChanged();
    // Asks the renderer to give this element the keyboard focus; byKeyboard when it moves there
    // for a key, so that it is framed as the keyboard's focus is.
    void FocusRequested(bool byKeyboard);

    // Events.
    void Tapped(platform::ui::TappedRoutedEventArgs* e);
    void PointerEntered(platform::ui::PointerRoutedEventArgs* e);
    void PointerExited(platform::ui::PointerRoutedEventArgs* e);
    void GotFocus();
    void LostFocus();
    void KeyDown(platform::ui::KeyRoutedEventArgs* e);

protected:
    // The element the focus moves to for this direction; null: none named.
    virtual FrameworkElement* FocusNeighbour(ui::FocusNavigationDirection /*direction*/) const {
        return nullptr;
    }
    // Whether the element can take the focus now; controls add their enabled state.
    virtual bool CanTakeFocus() const { return IsVisible(); }
    // Whether the element takes user input now; input reported by the renderer is dropped
    // otherwise (a disabled control, or one that ignores pointer input).
    virtual bool TakesInput() const { return isHitTestVisible_; }

private:
    platform::Visibility visibility_ = platform::Visibility::Visible;
    double opacity_ = 1.0;
    bool isHitTestVisible_ = true;
    platform::Thickness margin_;
    double width_ = kAutoLength;
    double height_ = kAutoLength;
    double maxWidth_ = std::numeric_limits<double>::infinity();
    ui::HorizontalAlignment horizontalAlignment_ = ui::HorizontalAlignment::Stretch;
    QString toolTip_;
    double actualWidth_ = 0.0;
    double actualHeight_ = 0.0;
    ui::FocusState focusState_ = ui::FocusState::Unfocused;
    QPointer<MenuFlyout> attachedFlyout_;
};

// An element that can be enabled and disabled and has a foreground and a background brush.
class Control : public FrameworkElement {
    Q_OBJECT
    Q_PROPERTY(bool IsEnabled READ IsEnabled NOTIFY IsEnabledChanged)
    Q_PROPERTY(QVariant Foreground READ ForegroundForView NOTIFY ForegroundChanged)
    Q_PROPERTY(QVariant Background READ BackgroundForView NOTIFY BackgroundChanged)

public:
    explicit Control(QObject* parent = nullptr);

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool value);

    // A null brush means "none set": the renderer then uses its theme's colour.
    const platform::Brush& Foreground() const { return foreground_; }
    void SetForeground(platform::Brush value);
    const platform::Brush& Background() const { return background_; }
    void SetBackground(platform::Brush value);

    QVariant ForegroundForView() const { return ToView(foreground_); }
    QVariant BackgroundForView() const { return ToView(background_); }

signals:
    void IsEnabledChanged();
    void ForegroundChanged();
    void BackgroundChanged();

protected:
    bool CanTakeFocus() const override { return FrameworkElement::CanTakeFocus() && isEnabled_; }
    bool TakesInput() const override { return FrameworkElement::TakesInput() && isEnabled_; }

private:
    bool isEnabled_ = true;
    platform::Brush foreground_;
    platform::Brush background_;
};

// A control that shows a text as its content (buttons, check boxes, combo box items, ...).
class ContentControl : public Control {
    Q_OBJECT
    Q_PROPERTY(QString Content READ Content NOTIFY ContentChanged)

public:
    explicit ContentControl(QObject* parent = nullptr);

    const QString& Content() const { return content_; }
    void SetContent(const QString& value);

signals:
    void ContentChanged();

private:
    QString content_;
};

} // namespace platform::ui
